#include "cli/number_argument.h"

#include <string>

#include "cli/cli_error.h"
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

}  // namespace

double parse_number_argument(std::string_view text, std::string_view decimal_separator) {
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
    if (!number || !scanner.at_end()) {
        throw UsageError("malformed number " + printable_quote(text));
    }
    if (!locale_separator) return runtime::numeric_value(text);
    // The converter's reader knows only "." as the decimal separator.
    std::string with_point(text);
    with_point.replace(separator_at, decimal_separator.size(), ".");
    return runtime::numeric_value(with_point);
}

}  // namespace vantile::cli
