#pragma once

// The key codes of the converter's key tables: character codes of typed characters and virtual
// key codes of physical keys. The window translates its toolkit's key events into these.
namespace vantile::core::keys {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kUp = 38;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int kLetterC = 67;
inline constexpr int kNumericPadZero = 96;
inline constexpr int kNumericPadNine = 105;
inline constexpr int kF1 = 112;

}  // namespace vantile::core::keys
