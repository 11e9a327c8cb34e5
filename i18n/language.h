#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "i18n/language_row.h"
#include "i18n/languages/english.h"
#include "i18n/languages/german.h"
#include "i18n/languages/italian.h"

namespace vantile::i18n {

// The language table: a language is one file of i18n/languages/, with its code, help document,
// key list, texts and unit names, and one row here.
inline constexpr LanguageRow kLanguages[] = {kItalian, kEnglish, kGerman};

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

namespace language_detail {

// Evaluated at compile time only: a text missing in a language is a throw, which ends the
// compilation there.
consteval std::string_view text_in(const LanguageRow& row, std::string_view key) {
    for (const Translation& translation : row.texts) {
        if (translation.key == key) return translation.text;
    }
    throw "a text is missing in a language: every language file has every key";
}

template <std::size_t... Column>
consteval LanguageTexts texts(std::string_view key, std::index_sequence<Column...>) {
    return LanguageTexts{text_in(kLanguages[Column], key)...};
}

template <class T, std::size_t... Column>
constexpr i18n::PerLanguage<T> only_in(Language language, const T& value,
                                       std::index_sequence<Column...>) {
    return i18n::PerLanguage<T>{(Column == index_of(language) ? value : T{})...};
}

template <class T, std::size_t... Column>
constexpr i18n::PerLanguage<T> per_language(T LanguageRow::*member,
                                            std::index_sequence<Column...>) {
    return i18n::PerLanguage<T>{kLanguages[Column].*member...};
}

}  // namespace language_detail

// The text under `key` in each language's file; a key missing in any of them does not compile.
consteval LanguageTexts texts(std::string_view key) {
    return language_detail::texts(key, std::make_index_sequence<kLanguageCount>{});
}

// `value` in `language`, none in every other language.
template <class T>
constexpr PerLanguage<T> only_in(Language language, const T& value) {
    return language_detail::only_in(language, value, std::make_index_sequence<kLanguageCount>{});
}

// A field of the language table's rows, language by language.
template <class T>
constexpr PerLanguage<T> per_language(T LanguageRow::*member) {
    return language_detail::per_language(member, std::make_index_sequence<kLanguageCount>{});
}

}  // namespace vantile::i18n
