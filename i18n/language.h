#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantile::i18n {

// The interface languages, in the order of the language table below and of every text's columns.
enum class Language { italian = 0, english = 1, german = 2 };

// One interface language: its code, as the settings, the window's language menu and vantile-cli
// write it; the help document that F1 opens in it; the key list, Italian or English, that the
// keyboard-help window shows in it.
struct LanguageRow {
    Language language;
    std::string_view code;
    std::string_view help_document;
    Language key_list;
};

// The language table. A language is one row here and one column in each text table; every
// text and unit name is written in this order.
inline constexpr LanguageRow kLanguages[] = {
    {Language::italian, "it", "vantile.html", Language::italian},
    {Language::english, "en", "vant_en.html", Language::english},
    {Language::german, "de", "vant_en.html", Language::english},
};

inline constexpr std::size_t kLanguageCount = std::size(kLanguages);

inline constexpr std::string_view kDefaultLanguageCode = kLanguages[0].code;

constexpr std::size_t index_of(Language language) {
    return static_cast<std::size_t>(language);
}

consteval bool rows_in_language_order() {
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        if (index_of(kLanguages[i].language) != i) return false;
    }
    return true;
}
static_assert(rows_in_language_order(), "the language table lists the languages in their order");

constexpr const LanguageRow& row_of(Language language) {
    return kLanguages[index_of(language)];
}

// The language of a language code ("it", "en", "de"); any other code has none, and windows keep
// the texts they have.
constexpr std::optional<Language> language_of(std::string_view code) {
    for (const LanguageRow& row : kLanguages) {
        if (code == row.code) return row.language;
    }
    return std::nullopt;
}

// The language codes joined by `separator`, the last two by `last_separator`: "it|en|de",
// "it, en or de". For usage texts and messages.
inline std::string language_codes(std::string_view separator, std::string_view last_separator) {
    std::string codes;
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        if (i > 0) codes += i + 1 == kLanguageCount ? last_separator : separator;
        codes += kLanguages[i].code;
    }
    return codes;
}
inline std::string language_codes(std::string_view separator) {
    return language_codes(separator, separator);
}

namespace language_detail {

template <class T, class Columns>
class PerLanguage;

template <class T, std::size_t... Column>
class PerLanguage<T, std::index_sequence<Column...>> {
    template <std::size_t>
    using OneColumn = T;

  public:
    // None in every language, for a text a table may leave out (an accessible name that the
    // caption gives).
    constexpr PerLanguage() = default;
    // One value per language, in the table's order; a missing column does not compile.
    constexpr PerLanguage(OneColumn<Column>... values) : values_{values...} {}

    constexpr const T& operator[](Language language) const { return values_[index_of(language)]; }
    constexpr const T& operator[](std::size_t column) const { return values_[column]; }
    static constexpr std::size_t size() { return kLanguageCount; }
    constexpr auto begin() const { return values_.begin(); }
    constexpr auto end() const { return values_.end(); }
    friend constexpr bool operator==(const PerLanguage&, const PerLanguage&) = default;

  private:
    std::array<T, kLanguageCount> values_{};
};

}  // namespace language_detail

// A value in each interface language: {italian, english, german}.
template <class T>
using PerLanguage = language_detail::PerLanguage<T, std::make_index_sequence<kLanguageCount>>;

// A text in each interface language.
using LanguageTexts = PerLanguage<std::string_view>;

}  // namespace vantile::i18n
