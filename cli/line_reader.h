#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace vantile::cli {

// The longest input line the commands take (1 MiB): values of many thousand digits fit, and a
// runaway line cannot take the memory.
inline constexpr std::size_t kLongestLine = std::size_t{1} << 20;

// How a read of the next line ended.
enum class LineStatus { line, too_long, end };

// Reads the input line by line, numbering the lines from 1. A line ends with a line feed, which
// is dropped together with a carriage return before it; the last line may lack its line feed.
class LineReader {
  public:
    using Status = LineStatus;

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

// The same lines as LineReader, read from the input in large blocks and handed out in place,
// for the batch, which reads its whole input: no character is copied one at a time, and a
// line stays valid until the next call. It may read ahead of the lines it has handed out.
class BlockLineReader {
  public:
    using Status = LineStatus;
    static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

    explicit BlockLineReader(std::istream& in, std::size_t longest = kLongestLine,
                             std::size_t block_size = kBlockSize);

    Status next(std::string_view& line);
    std::size_t number() const { return number_; }

  private:
    // Moves the unread bytes to the front (after the kept ones) and reads after them; false at
    // the end of the input.
    bool read_more();
    // The unread bytes up to the next line feed (or the end), dropped: for a line too long.
    void skip_rest_of_line();

    std::istream& in_;
    std::size_t longest_;
    std::size_t block_size_;
    std::unique_ptr<char[]> buffer_;
    std::size_t kept_ = 0;   // bytes at the front that must stay: a long line's first ones
    std::size_t begin_ = 0;  // the unread bytes are buffer_[begin_, end_)
    std::size_t end_ = 0;
    bool at_end_ = false;
    std::size_t number_ = 0;
};

}  // namespace vantile::cli
