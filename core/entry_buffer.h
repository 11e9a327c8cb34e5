#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantile::core {

// The entry buffer `cifre`: the keys typed since the last formatting, after the "-" that a
// change of sign puts in front. Next to the text it keeps how far the numeric reading of the
// text has got, so that a key costs the same however long the number already is: appending
// continues the reading, a backspace goes back to a reading kept every few keys, and the change
// of sign only flips the sign. value() is always the numeric value of text()
// (runtime::numeric_value).
class EntryBuffer {
  public:
    // The "-" of a change of sign, if any, followed by the keys.
    std::string text() const;
    // The keys, without that "-".
    std::string_view keys() const { return keys_; }
    bool minus() const { return minus_; }

    bool empty() const { return !minus_ && keys_.empty(); }
    char front() const { return minus_ ? '-' : keys_.front(); }
    char back() const { return keys_.empty() ? '-' : keys_.back(); }

    void append(std::string_view keys);
    // Removes the last character.
    void pop_back();
    // Puts a "-" in front; the text must not start with one.
    void insert_minus();
    // Removes the first character.
    void erase_front();
    void clear();

    // The numeric value of the text; 0 when it holds no number.
    double value();
    // Where the first "." is among the keys; npos when there is none.
    std::size_t point() const { return point_; }

    // For a display that shows the keys: how many of the first keys stayed the same since
    // mark(), and a count that changes whenever the keys changed other than at their end.
    void mark() { unchanged_ = keys_.size(); }
    std::size_t unchanged() const { return unchanged_; }
    std::uint64_t rewrites() const { return rewrites_; }

  private:
    // Where the left-to-right reading of the keys stands after the last one.
    struct Reading {
        enum class Phase : std::uint8_t {
            start,            // nothing but skipped characters so far
            sign,             // after a leading sign
            integer,          // in the digits before the point
            fraction,         // after the point
            exponent_marker,  // after "E" or "D" that follows a digit
            exponent_sign,
            exponent_digits,
            stopped,  // a character ended the number: later ones change nothing
            radix,    // "&H" or "&O" text: read as a whole each time
        };
        Phase phase = Phase::start;
        bool sign_seen = false;
        bool negative = false;
        bool any_digit = false;
        // The value is 0.<digits> x 10^(point_exponent + exponent), with the first
        // `kept_digits` of significant_ as digits; digits beyond the kept ones only record
        // whether any of them is not zero.
        std::size_t kept_digits = 0;
        bool dropped_non_zero = false;
        std::int64_t point_exponent = 0;
        bool exponent_negative = false;
        std::int64_t exponent = 0;
    };

    // Continues the reading with one more key; false when that changes nothing.
    bool read(char c);
    bool take_digit(char digit, bool before_point);
    bool end_of_digits(char c);
    // Reads the keys from the last kept reading that is not beyond them.
    void read_from_kept_reading();
    void negate_value();
    // Texts that the keypad never makes ("&H...", a sign among the keys) are read whole.
    bool reads_whole_text(const Reading& r) const;
    // Whether two readings of the keys give the same value.
    bool reads_alike(const Reading& a, const Reading& b) const;
    double value_of_reading() const;

    std::string keys_;
    bool minus_ = false;
    std::size_t point_ = std::string::npos;
    Reading reading_;
    std::string significant_;
    // The reading after every kReadingSpacing keys.
    std::vector<Reading> kept_readings_;
    double value_ = 0;
    bool value_current_ = true;
    std::size_t unchanged_ = 0;
    std::uint64_t rewrites_ = 0;
};

}  // namespace vantile::core
