/*
 * Fills a message's "{N}" placeholders with their arguments in the chosen language, and joins a
 * list of choices with that language's "or" through kOneOf.
 */
#include "cli/message_text.h"

#include "cli/messages.h"

namespace vantile::cli {

std::string MessageText::in(i18n::Language language,
                            std::initializer_list<std::string_view> arguments) const {
    const std::string_view text = texts_[language];
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A brace pair around one character is read as a number; a non-digit there gives a number
        // out of range, so "{x}" and "{0}" stay as text, and so does "{4}" with only three
        // arguments.
        const std::size_t number = at + 2 < text.size() && text[at] == '{' && text[at + 2] == '}'
                                       ? static_cast<std::size_t>(text[at + 1] - '0')
                                       : 0;
        if (number >= 1 && number <= arguments.size()) {
            filled += arguments.begin()[number - 1];
            at += 2;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

std::string one_of(std::span<const std::string> items, i18n::Language language) {
    if (items.empty()) return {};
    std::string most;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        if (i > 0) most += ", ";
        most += items[i];
    }
    // The loop has already built every item but the last; a single item is returned alone, without
    // "or".
    if (items.size() == 1) return items.front();
    return messages::kOneOf.in(language, {most, items.back()});
}

}  // namespace vantile::cli
