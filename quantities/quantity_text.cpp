/*
 * Splits typed text into amounts, each followed by a unit name, as in "3 3/8 in" or "1.5 m 20 cm".
 * Reader holds the single position; read_amount and read_mixed_fraction advance it or rewind it to
 * where they started. parse_quantity loops over amount and unit pairs until the text ends, and on
 * the first problem records its kind and position and drops every part read so far.
 */
#include "quantities/quantity_text.h"

#include <algorithm>

#include "quantities/typed_names.h"

namespace vantile::quantities {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_space(char c) {
    // Only space and tab count as blanks.
    return c == ' ' || c == '\t';
}

// Reads the text from left to right; each method steps over what it reads.
class Reader {
  public:
    Reader(std::string_view text, std::string_view decimal_separator)
        : text_(text), separator_(decimal_separator) {}

    bool at_end() const { return at_ == text_.size(); }
    // Gives '\0' at the end, so take() can compare without a bounds check.
    char next() const { return at_end() ? '\0' : text_[at_]; }
    std::string_view rest() const { return text_.substr(at_); }

    void skip_spaces() {
        while (!at_end() && is_space(text_[at_])) ++at_;
    }

    bool take(char c) {
        if (next() != c) return false;
        ++at_;
        return true;
    }

    // Empty, with nothing taken, when no digit follows.
    std::string_view digits() {
        const std::size_t start = at_;
        while (!at_end() && is_digit(text_[at_])) ++at_;
        return text_.substr(start, at_ - start);
    }

    // A decimal separator, "." or the locale's.
    bool take_separator() {
        // "." is always accepted, whatever the locale; an empty separator leaves "." as the only
        // one.
        if (take('.')) return true;
        if (separator_.empty() || rest().substr(0, separator_.size()) != separator_) return false;
        at_ += separator_.size();
        return true;
    }

    // An exponent after a decimal: "e" or "E", a sign, digits; nothing taken unless all are there.
    void exponent() {
        if (next() != 'e' && next() != 'E') return;
        std::size_t after = at_ + 1;
        if (after < text_.size() && (text_[after] == '+' || text_[after] == '-')) ++after;
        // In "2e-x" the reader stays before "e", which then has to begin a unit name.
        if (after < text_.size() && is_digit(text_[after])) {
            at_ = after;
            digits();
        }
    }

    // A whole number followed by "/": the fraction's denominator, after the slash.
    bool fraction_after(std::string_view numerator, QuantityPart& part, QuantityProblem& problem) {
        // True once the slash is taken, even with a problem set, so the caller does not rewind and
        // reports the problem.
        if (!take('/')) return false;
        const std::string_view denominator = digits();
        if (denominator.empty()) {
            problem = QuantityProblem::denominator_missing;
        } else if (numerator.size() > kMostFractionDigits ||
                   denominator.size() > kMostFractionDigits) {
            problem = QuantityProblem::fraction_too_long;
        } else {
            part.numerator = whole(numerator);
            part.denominator = whole(denominator);
            // "3/0" converts and is then rejected as a zero denominator.
            if (part.denominator == 0) problem = QuantityProblem::zero_denominator;
        }
        return true;
    }

    // The longest typed name that the rest begins with; empty when none does.
    std::string_view unit_name() const {
        // Longest first, so a name that is the prefix of a longer typed name loses to it; a
        // candidate ending in a blank is skipped, so trailing blanks never join a name.
        const std::size_t longest = std::min(rest().size(), longest_typed_name());
        for (std::size_t length = longest; length > 0; --length) {
            const std::string_view candidate = rest().substr(0, length);
            if (is_space(candidate.back())) continue;
            if (is_typed_name(candidate)) return candidate;
        }
        return {};
    }

    std::string_view since(std::size_t start) const { return text_.substr(start, at_ - start); }
    void step(std::size_t count) { at_ += count; }
    std::size_t position() const { return at_; }
    void go_back_to(std::size_t position) { at_ = position; }

  private:
    static std::int64_t whole(std::string_view digits) {
        std::int64_t value = 0;
        for (const char c : digits) value = value * 10 + (c - '0');
        return value;
    }

    std::string_view text_;
    std::string_view separator_;
    std::size_t at_ = 0;
};

// A fraction after a whole number, behind "-" or spaces ("3-3/8", "3 3/8"); nothing taken, and
// false, when none follows.
bool read_mixed_fraction(Reader& reader, QuantityPart& part, QuantityProblem& problem) {
    const std::size_t after_whole = reader.position();
    // After "-" no blanks are skipped, so "3- 3/8" is not a mixed fraction.
    if (!reader.take('-')) reader.skip_spaces();
    const std::string_view numerator = reader.digits();
    if (!numerator.empty() && reader.fraction_after(numerator, part, problem)) return true;
    // "3-x" or "3 m" rewinds to just after "3".
    reader.go_back_to(after_whole);
    return false;
}

// An amount: a decimal, a fraction, or a whole number and a fraction. Nothing taken, and false,
// when no amount starts here.
bool read_amount(Reader& reader, QuantityPart& part, QuantityProblem& problem) {
    const std::size_t start = reader.position();
    const std::string_view whole = reader.digits();
    // A plain fraction "3/8" is tried first and leaves the decimal text unset.
    if (!whole.empty() && reader.fraction_after(whole, part, problem)) return true;
    const bool separator = reader.take_separator();
    const std::string_view decimals = separator ? reader.digits() : std::string_view{};
    // A lone separator is no amount.
    if (whole.empty() && decimals.empty()) {
        reader.go_back_to(start);
        return false;
    }
    // A mixed fraction only follows a number without a separator: "3 3/8" keeps "3" as the decimal
    // and 3/8 as the fraction, with no exponent.
    if (!separator && read_mixed_fraction(reader, part, problem)) {
        part.decimal = whole;
        return true;
    }
    reader.exponent();
    // The raw text, separator and exponent included, such as "1,5e3".
    part.decimal = reader.since(start);
    return true;
}

}  // namespace

QuantityText parse_quantity(std::string_view text, std::string_view decimal_separator) {
    QuantityText quantity;
    Reader reader(text, decimal_separator);
    // Clearing the parts means a failed result never carries partial amounts.
    const auto fail = [&](QuantityProblem problem, std::size_t at) {
        quantity.problem = problem;
        quantity.problem_at = at;
        quantity.parts.clear();
        return quantity;
    };
    // One sign for the whole quantity, with no blanks allowed before it: " 3 m" fails with
    // number_expected at 0.
    if (reader.take('-')) {
        quantity.negative = true;
    } else {
        reader.take('+');
    }
    do {
        QuantityPart part;
        auto problem = QuantityProblem::none;
        const std::size_t amount_at = reader.position();
        // Checked before reading, so kMostAmounts amounts are accepted and one more fails where it
        // starts.
        if (quantity.parts.size() == kMostAmounts) {
            return fail(QuantityProblem::too_many_amounts, amount_at);
        }
        if (!read_amount(reader, part, problem)) {
            return fail(QuantityProblem::number_expected, amount_at);
        }
        // A fraction problem is reported at the start of its amount, not at the slash.
        if (problem != QuantityProblem::none) return fail(problem, amount_at);
        reader.skip_spaces();
        part.unit = reader.unit_name();
        if (part.unit.empty()) return fail(QuantityProblem::unit_name_expected, reader.position());
        reader.step(part.unit.size());
        reader.skip_spaces();
        quantity.parts.push_back(part);
    } while (!reader.at_end());
    return quantity;
}

}  // namespace vantile::quantities
