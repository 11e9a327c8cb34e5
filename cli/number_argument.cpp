#include "cli/number_argument.h"

#include <charconv>
#include <string>
#include <system_error>

#include "cli/messages.h"
#include "cli/printable_quote.h"
#include "runtime/numeric_value.h"

namespace vantile::cli {
namespace {

bool is_decimal_digit(char c) {
    return c >= '0' && c <= '9';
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

    // Steps over `text` when it comes next.
    bool take(std::string_view text) {
        if (text.empty() || text_.substr(position_, text.size()) != text) return false;
        position_ += text.size();
        return true;
    }

    // Steps over every decimal digit from here on and counts them.
    std::size_t take_digits() {
        const std::size_t start = position_;
        while (!at_end() && is_decimal_digit(text_[position_])) ++position_;
        return position_ - start;
    }

    std::size_t position() const { return position_; }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// The value of a text the grammar took. std::from_chars rounds as the converter's reader does;
// a zero (whose sign the reader drops) and a value beyond the range of a double are left to
// the reader itself.
double value_of(std::string_view text) {
    const std::string_view unsigned_text = text.substr(text.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] =
        std::from_chars(unsigned_text.data(), unsigned_text.data() + unsigned_text.size(), value);
    if (error == std::errc{} && end == unsigned_text.data() + unsigned_text.size() && value != 0) {
        return value;
    }
    return runtime::numeric_value(text);
}

}  // namespace

std::string malformed_number(std::string_view text, i18n::Language language) {
    return messages::kMalformedNumber.in(language, {printable_quote(text)});
}

std::optional<double> number_argument_value(std::string_view text,
                                            std::string_view decimal_separator) {
    Scanner scanner(text);
    scanner.take_one_of("+-");
    std::size_t digits = scanner.take_digits();
    const std::size_t separator_at = scanner.position();
    const bool point = scanner.take(".");
    const bool locale_separator = !point && scanner.take(decimal_separator);
    if (point || locale_separator) digits += scanner.take_digits();
    bool number = digits > 0;
    if (number && scanner.take_one_of("eE")) {
        scanner.take_one_of("+-");
        number = scanner.take_digits() > 0;
    }
    if (!number || !scanner.at_end()) return std::nullopt;
    if (!locale_separator) return value_of(text);
    // Both readers know only "." as the decimal separator.
    std::string with_point(text.substr(0, separator_at));
    with_point += '.';
    with_point += text.substr(separator_at + decimal_separator.size());
    return value_of(with_point);
}

}  // namespace vantile::cli
