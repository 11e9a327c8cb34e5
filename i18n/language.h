#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace vantile::i18n {

// The three interface languages, in the order of every three-language text table.
enum class Language { italian = 0, english = 1, german = 2 };

// The language codes, in the order of the languages.
inline constexpr std::string_view kLanguageCodes[] = {"it", "en", "de"};

inline constexpr std::string_view kDefaultLanguageCode = kLanguageCodes[0];

// The language of a language code ("it", "en", "de"); any other code has none, and windows keep
// the texts they have.
constexpr std::optional<Language> language_of(std::string_view code) {
    for (std::size_t i = 0; i < std::size(kLanguageCodes); ++i) {
        if (code == kLanguageCodes[i]) return static_cast<Language>(i);
    }
    return std::nullopt;
}

constexpr std::size_t index_of(Language language) {
    return static_cast<std::size_t>(language);
}

}  // namespace vantile::i18n
