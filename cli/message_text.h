#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "i18n/language.h"

namespace vantile::cli {

// A text of vantile-cli in each interface language. "{1}" to "{9}" stand for its arguments
// (quoted names, numbers, other texts), which each language places where its grammar wants
// them; a translation that leaves out or adds an argument does not compile.
class MessageText {
  public:
    consteval MessageText(i18n::LanguageTexts texts) : texts_(texts) {
        if (!same_arguments(texts)) throw "every language of a message names the same arguments";
    }

    // The text in `language` with its arguments in place.
    std::string in(i18n::Language language,
                   std::initializer_list<std::string_view> arguments = {}) const;

  private:
    static constexpr std::size_t count(std::string_view text, std::string_view part) {
        std::size_t found = 0;
        for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
            ++found;
        return found;
    }

    static consteval bool same_arguments(const i18n::LanguageTexts& texts) {
        for (char digit = '1'; digit <= '9'; ++digit) {
            const char placeholder[] = {'{', digit, '}'};
            const std::string_view part(placeholder, sizeof placeholder);
            for (const std::string_view text : texts) {
                if (count(text, part) != count(texts[0], part)) return false;
            }
        }
        return true;
    }

    i18n::LanguageTexts texts_;
};

// The items joined by ", ", the last two by the language's "or": "'a', 'b' or 'c'".
std::string one_of(std::span<const std::string> items, i18n::Language language);

}  // namespace vantile::cli
