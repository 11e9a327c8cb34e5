#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace vantile::cli {

// The longest input line the commands take (1 MiB): values of many thousand digits fit, and a
// runaway line cannot take the memory.
inline constexpr std::size_t kLongestLine = std::size_t{1} << 20;

// Reads the input line by line, numbering the lines from 1. A line ends with a line feed, which
// is dropped together with a carriage return before it; the last line may lack its line feed.
class LineReader {
  public:
    enum class Status { line, too_long, end };

    explicit LineReader(std::istream& in, std::size_t longest = kLongestLine)
        : in_(in), longest_(longest) {}

    // The next line into `line`. A line longer than `longest` gives too_long: only its first
    // `longest` bytes are kept and the rest is skipped. A failed read throws StreamError with the
    // reason in the tool's words.
    Status next(std::string& line);
    std::size_t number() const { return number_; }

  private:
    std::istream& in_;
    std::size_t longest_;
    std::size_t number_ = 0;
};

}  // namespace vantile::cli
