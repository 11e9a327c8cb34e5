#include "cli/number_argument.h"

#include <string>

#include "cli/cli_error.h"
#include "cli/printable_quote.h"
#include "runtime/numeric_value.h"

namespace vantile::cli {
namespace {

constexpr std::string_view kBlanks = " \t\n\r\v\f";

bool is_decimal_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_octal_digit(char c) {
    return c >= '0' && c <= '7';
}

bool is_hexadecimal_digit(char c) {
    return is_decimal_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Reads a text from left to right, one kind of character at a time.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool at_end() const { return position_ == text_.size(); }

    // Steps over one character of `choices`; false when the next character is none of them.
    bool take_one_of(std::string_view choices) {
        if (at_end() || choices.find(text_[position_]) == std::string_view::npos) return false;
        ++position_;
        return true;
    }

    // Steps over every character that `accepts` from here on and counts them.
    template <typename Accepts>
    std::size_t take_all(Accepts accepts) {
        const std::size_t start = position_;
        while (!at_end() && accepts(text_[position_])) ++position_;
        return position_ - start;
    }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// "&H" hexadecimal digits, "&O" octal digits, or: an optional sign, digits with an optional
// "." and digits (at least one digit in all), an optional exponent "E" or "D" (either case)
// with an optional sign and digits.
bool is_number(std::string_view text) {
    Scanner scanner(text);
    if (scanner.take_one_of("&")) {
        std::size_t digits = 0;
        if (scanner.take_one_of("hH")) {
            digits = scanner.take_all(is_hexadecimal_digit);
        } else if (scanner.take_one_of("oO")) {
            digits = scanner.take_all(is_octal_digit);
        }
        return digits > 0 && scanner.at_end();
    }
    scanner.take_one_of("+-");
    std::size_t digits = scanner.take_all(is_decimal_digit);
    if (scanner.take_one_of(".")) digits += scanner.take_all(is_decimal_digit);
    if (digits == 0) return false;
    if (scanner.take_one_of("eEdD")) {
        scanner.take_one_of("+-");
        if (scanner.take_all(is_decimal_digit) == 0) return false;
    }
    return scanner.at_end();
}

}  // namespace

double parse_number_argument(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    const std::string_view number =
        first == std::string_view::npos
            ? std::string_view()
            : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (!is_number(number)) throw UsageError("malformed number " + printable_quote(text));
    return runtime::numeric_value(number);
}

}  // namespace vantile::cli
