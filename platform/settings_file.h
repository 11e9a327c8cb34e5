#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ports.h"

namespace vantile::platform {

// The settings file "apm95z.dmc": fixed records of 34 bytes numbered from 1, record n at byte
// offset (n - 1) * 34. Integers are little-endian.
// - Record 14, the language code: 2-byte unsigned length L, then L bytes of text (L <= 32).
// - Record 16, the sound mode: 2-byte signed integer.
//
// Every call is one complete open, read or write, close; no file stays open between calls.
//
// Reading: loading creates an empty file when there is none (the directory must exist). Bytes
// beyond the end of the file read as zero, so a missing record gives "" or 0, and a sound mode cut
// after its first byte keeps that byte as the low byte. The text of record 14 is the first L bytes
// after the length field, cut to the 32 bytes of the record and to the end of the file; a length
// field cut off by the end of the file therefore reads as "". The bytes come back as they are
// stored, in whatever code page: a code that is none of the known languages is the caller's
// concern. A file that is not writable can still be loaded.
//
// Writing: a save overwrites exactly the 34 bytes of its record in place (the file is never
// truncated), the value followed by zero bytes. A shorter file grows to the end of that record,
// the gap filled with zero bytes, so records in the gap read as "" or 0.
//
// Errors throw std::system_error whose code().value() is the errno and whose what() names the
// action, the path and the reason: a directory that does not exist, a directory in place of the
// file, a file that cannot be opened for writing, a failed read, write or close. A language code
// longer than 32 bytes is refused with EINVAL before the file is opened.
class SettingsFile : public SettingsStore {
  public:
    static constexpr std::string_view kFileName = "apm95z.dmc";
    static constexpr int kRecordLength = 34;
    static constexpr int kLanguageRecord = 14;
    static constexpr int kSoundModeRecord = 16;
    static constexpr std::size_t kMaxLanguageLength = kRecordLength - 2;

    // `directory` holds the file; it is not created here.
    explicit SettingsFile(std::string_view directory);

    const std::string& path() const { return path_; }

    std::string load_language() override;
    std::int16_t load_sound_mode() override;
    void save_language(std::string_view code) override;
    void save_sound_mode(std::int16_t mode) override;

  private:
    std::string path_;
};

}  // namespace vantile::platform
