#include "core/entry_buffer.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "runtime/numeric_value.h"

namespace vantile::core {

namespace {

// Correct rounding of a decimal text to a double never needs more than 768 significant digits;
// beyond them only "are the rest all zeros?" matters.
constexpr std::size_t kKeptDigits = 800;

// With the value written 0.ddd x 10^E (first d not 0): from E = 310 on it is at least 10^309.
constexpr std::int64_t kBeyondDoubles = 310;

// From E = -324 down it is below 10^-324, less than half the smallest subnormal.
constexpr std::int64_t kBelowDoubles = -324;

// An exponent beyond this puts the value of any text shorter than it out of the double range
// (too large or too small); it is not accumulated further, so the count cannot overflow.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;

// A backspace reads again at most this many keys.
constexpr std::size_t kReadingSpacing = 64;

bool is_skipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_exponent_marker(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

std::string EntryBuffer::text() const {
    return minus_ ? "-" + keys_ : keys_;
}

void EntryBuffer::append(std::string_view keys) {
    for (const char c : keys) {
        if (c == '.' && point_ == std::string::npos) point_ = keys_.size();
        keys_ += c;
        if (read(c)) value_current_ = false;
        if (keys_.size() % kReadingSpacing == 0) kept_readings_.push_back(reading_);
    }
}

void EntryBuffer::pop_back() {
    if (keys_.empty()) {
        minus_ = false;
        value_current_ = false;
        return;
    }
    keys_.pop_back();
    if (point_ == keys_.size()) point_ = std::string::npos;
    if (unchanged_ > keys_.size()) unchanged_ = keys_.size();
    const Reading before = reading_;
    read_from_kept_reading();
    value_current_ = value_current_ && reads_alike(before, reading_);
}

void EntryBuffer::insert_minus() {
    minus_ = true;
    negate_value();
}

void EntryBuffer::erase_front() {
    if (minus_) {
        minus_ = false;
        negate_value();
        return;
    }
    if (keys_.empty()) return;
    keys_.erase(0, 1);
    point_ = keys_.find('.');
    ++rewrites_;
    kept_readings_.clear();
    read_from_kept_reading();
    value_current_ = false;
}

void EntryBuffer::clear() {
    keys_.clear();
    minus_ = false;
    point_ = std::string::npos;
    ++rewrites_;
    unchanged_ = 0;
    kept_readings_.clear();
    read_from_kept_reading();
    value_current_ = false;
}

// A minus in front of a number read from its first key negates its value (a zero stays +0);
// keys that start with a sign or "&" are read again with it.
void EntryBuffer::negate_value() {
    const bool plain = reading_.phase != Reading::Phase::radix && !reading_.sign_seen;
    if (plain && value_current_) {
        value_ = value_ == 0 ? 0.0 : -value_;
    } else {
        value_current_ = false;
    }
}

bool EntryBuffer::reads_whole_text(const Reading& r) const {
    return r.phase == Reading::Phase::radix || (minus_ && r.sign_seen);
}

bool EntryBuffer::reads_alike(const Reading& a, const Reading& b) const {
    if (reads_whole_text(a) || reads_whole_text(b)) return false;
    return a.sign_seen == b.sign_seen && a.negative == b.negative && a.any_digit == b.any_digit &&
           a.kept_digits == b.kept_digits && a.dropped_non_zero == b.dropped_non_zero &&
           a.point_exponent == b.point_exponent && a.exponent_negative == b.exponent_negative &&
           a.exponent == b.exponent;
}

double EntryBuffer::value() {
    if (!value_current_) {
        value_ = value_of_reading();
        value_current_ = true;
    }
    return value_;
}

double EntryBuffer::value_of_reading() const {
    const Reading& r = reading_;
    if (reads_whole_text(r)) return runtime::numeric_value(text());
    if (!r.any_digit || r.kept_digits == 0) return 0;
    const bool negative = minus_ || r.negative;
    const std::int64_t exponent =
        r.point_exponent + (r.exponent_negative ? -r.exponent : r.exponent);
    if (exponent >= kBeyondDoubles) return negative ? -kInfinity : kInfinity;
    if (exponent <= kBelowDoubles) return 0;
    // The same number written short: the kept digits, one non-zero digit for the dropped ones
    // and the whole exponent. Reading it gives the value of the whole text.
    std::string number = negative ? "-0." : "0.";
    number.append(significant_, 0, r.kept_digits);
    if (r.dropped_non_zero) number += '1';
    number += 'e';
    number += std::to_string(exponent);
    return runtime::numeric_value(number);
}

void EntryBuffer::read_from_kept_reading() {
    kept_readings_.resize(std::min(kept_readings_.size(), keys_.size() / kReadingSpacing));
    reading_ = kept_readings_.empty() ? Reading{} : kept_readings_.back();
    significant_.resize(reading_.kept_digits);
    for (std::size_t i = kept_readings_.size() * kReadingSpacing; i < keys_.size(); ++i) {
        read(keys_[i]);
        if ((i + 1) % kReadingSpacing == 0) kept_readings_.push_back(reading_);
    }
}

bool EntryBuffer::read(char c) {
    using P = Reading::Phase;
    Reading& r = reading_;
    if (r.phase == P::stopped || is_skipped(c)) return false;
    if (r.phase == P::radix) return true;
    switch (r.phase) {
        case P::start:
            if (c == '&') {
                r.phase = P::radix;
                return true;
            }
            if (c == '+' || c == '-') {
                r.phase = P::sign;
                r.sign_seen = true;
                r.negative = c == '-';
                return true;
            }
            [[fallthrough]];
        case P::sign:
            r.phase = P::integer;
            [[fallthrough]];
        case P::integer:
            if (is_digit(c)) return take_digit(c, true);
            if (c == '.') {
                r.phase = P::fraction;
                return false;
            }
            return end_of_digits(c);
        case P::fraction:
            if (is_digit(c)) return take_digit(c, false);
            return end_of_digits(c);
        case P::exponent_marker:
            if (c == '+' || c == '-') {
                r.phase = P::exponent_sign;
                r.exponent_negative = c == '-';
                return true;
            }
            [[fallthrough]];
        case P::exponent_sign:
            r.phase = P::exponent_digits;
            [[fallthrough]];
        case P::exponent_digits:
            if (!is_digit(c)) {
                r.phase = P::stopped;
                return false;
            }
            if (r.exponent > kExponentLimit) return false;
            r.exponent = r.exponent * 10 + (c - '0');
            return true;
        case P::stopped:
        case P::radix:
            break;
    }
    return false;
}

bool EntryBuffer::take_digit(char digit, bool before_point) {
    Reading& r = reading_;
    const bool was_any_digit = std::exchange(r.any_digit, true);
    if (r.kept_digits == 0 && digit == '0') {
        // A zero before the first significant digit: only after the point does it move the
        // value.
        if (!before_point) --r.point_exponent;
        return !before_point || !was_any_digit;
    }
    bool changed = true;
    if (before_point) {
        // From 10^309 on the value is beyond the largest double, and more whole digits keep it
        // there.
        changed = r.point_exponent < kBeyondDoubles;
        ++r.point_exponent;
    }
    if (r.kept_digits < kKeptDigits) {
        significant_ += digit;
        ++r.kept_digits;
        return changed;
    }
    if (digit == '0' || r.dropped_non_zero) return before_point && changed;
    r.dropped_non_zero = true;
    return changed;
}

bool EntryBuffer::end_of_digits(char c) {
    Reading& r = reading_;
    if (r.any_digit && is_exponent_marker(c)) {
        r.phase = Reading::Phase::exponent_marker;
        return true;
    }
    r.phase = Reading::Phase::stopped;
    return false;
}

}  // namespace vantile::core
