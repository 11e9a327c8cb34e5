#pragma once

#include <optional>
#include <string_view>

namespace vantile::i18n {

// The three interface languages, in the order of every three-language text table.
enum class Language { italian = 0, english = 1, german = 2 };

inline constexpr std::string_view kDefaultLanguageCode = "it";

// The language of a language code ("it", "en", "de"); any other code has none, and windows keep
// the texts they have.
constexpr std::optional<Language> language_of(std::string_view code) {
    if (code == "it") return Language::italian;
    if (code == "en") return Language::english;
    if (code == "de") return Language::german;
    return std::nullopt;
}

constexpr std::size_t index_of(Language language) {
    return static_cast<std::size_t>(language);
}

}  // namespace vantile::i18n
