/*
 * Checks a VALUE against the digits of one number system and returns the upper-cased digits or a
 * message in the chosen language. The system is found in a small table holding each system's
 * digits and its name as the messages give it. The first offending character decides the problem:
 * "." or the locale separator means the system has no fraction; anything else is reported as not a
 * digit.
 */
#include "cli/number_digits.h"

#include <utility>

#include "cli/messages.h"
#include "cli/printable_quote.h"
#include "i18n/language.h"

namespace vantile::cli {
namespace {

struct SystemDigits {
    numbers::NumberSystem system;
    i18n::LanguageTexts name;  // as the messages about its digits name it
    std::string_view digits;   // upper case; lower-case letters are taken as these
};

constexpr SystemDigits kSystems[] = {
    {numbers::NumberSystem::decimal, i18n::texts("cli.decimal_system"), "0123456789"},
    {numbers::NumberSystem::hexadecimal, i18n::texts("cli.hexadecimal_system"), "0123456789ABCDEF"},
    {numbers::NumberSystem::binary, i18n::texts("cli.binary_system"), "01"},
};

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The whole UTF-8 character that starts at `at`, for the message.
std::string_view character_at(std::string_view text, std::size_t at) {
    // UTF-8 continuation bytes have the form 10xxxxxx; taking them too quotes a multi-byte
    // character whole rather than a cut byte.
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return text.substr(at, end - at);
}

}  // namespace

CheckedDigits checked_digits(std::string_view value, numbers::NumberSystem system,
                             std::string_view decimal_separator, i18n::Language language) {
    // A system missing from the table falls back to the decimal digits.
    const SystemDigits* digits = &kSystems[0];
    for (const SystemDigits& each : kSystems) {
        if (each.system == system) digits = &each;
    }
    const std::string_view name = digits->name[language];
    // An empty value is reported apart, since the loop would otherwise accept it with no digits at
    // all.
    if (value.empty()) return {{}, messages::kNoDigits.in(language, {name})};
    std::string checked;
    checked.reserve(value.size());
    for (std::size_t at = 0; at < value.size(); ++at) {
        const char c = upper(value[at]);
        // Lower-case letters are looked up in upper case, so "ff" is kept as "FF"; a message still
        // quotes the character as it was written.
        if (digits->digits.find(c) != std::string_view::npos) {
            checked.push_back(c);
            continue;
        }
        // The empty check is needed because every text starts with an empty string: without it,
        // every non-digit would be called a fraction.
        if (value[at] == '.' ||
            (!decimal_separator.empty() && value.substr(at).starts_with(decimal_separator))) {
            return {{}, messages::kNoFraction.in(language, {name, printable_quote(value)})};
        }
        return {
            {},
            messages::kNotADigit.in(language, {printable_quote(character_at(value, at)), name})};
    }
    return {std::move(checked), std::nullopt};
}

}  // namespace vantile::cli
