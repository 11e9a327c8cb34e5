#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>
#include <ios>
#include <system_error>

#include "cli/cli_error.h"
#include "cli/messages.h"

namespace vantile::cli {
namespace {

struct ReadFailure {
    std::errc error;
    const MessageText& words;
};

// The read errors a user causes by what stdin is; any other keeps the system's reason.
constexpr ReadFailure kReadFailures[] = {
    {std::errc::bad_file_descriptor, messages::kStdinClosed},
    {std::errc::is_a_directory, messages::kStdinIsADirectory},
};

StreamError input_error(const std::ios_base::failure& failure) {
    const std::error_code code = failure.code();
    for (const ReadFailure& known : kReadFailures) {
        if (code == known.error) return StreamError(known.words);
    }
    if (code.category() == std::iostream_category()) return StreamError(messages::kStdinNotRead);
    return StreamError(messages::kStdinNotReadBecause, code.message());
}

// A line without the carriage return before its line feed.
std::string_view without_carriage_return(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

LineReader::Status LineReader::next(std::string& line) {
    line.clear();
    std::streambuf* buffer = in_.rdbuf();
    if (buffer == nullptr) return Status::end;
    bool any = false;
    bool too_long = false;
    // A file buffer reports a failed read by throwing, in the C++ library's words.
    try {
        for (;;) {
            const int c = buffer->sbumpc();
            if (c == std::char_traits<char>::eof()) {
                in_.setstate(std::ios::eofbit);
                break;
            }
            any = true;
            if (c == '\n') break;
            if (line.size() < longest_) {
                line.push_back(static_cast<char>(c));
            } else {
                too_long = true;
            }
        }
    } catch (const std::ios_base::failure& failure) {
        throw input_error(failure);
    }
    if (!any) return Status::end;
    ++number_;
    line.resize(without_carriage_return(line).size());
    return too_long ? Status::too_long : Status::line;
}

BlockLineReader::BlockLineReader(std::istream& in, std::size_t longest, std::size_t block_size)
    : in_(in),
      longest_(longest),
      block_size_(block_size),
      buffer_(std::make_unique_for_overwrite<char[]>(longest + block_size)) {}

bool BlockLineReader::read_more() {
    if (at_end_) return false;
    std::memmove(buffer_.get() + kept_, buffer_.get() + begin_, end_ - begin_);
    end_ = kept_ + (end_ - begin_);
    begin_ = kept_;
    std::streambuf* buffer = in_.rdbuf();
    // A file buffer reports a failed read by throwing, in the C++ library's words.
    try {
        if (buffer == nullptr || buffer->sgetc() == std::char_traits<char>::eof()) {
            in_.setstate(std::ios::eofbit);
            at_end_ = true;
            return false;
        }
        // What the input holds now, so that a terminal or a pipe is not waited on for more.
        const auto wanted = std::min<std::streamsize>(buffer->in_avail(),
                                                      static_cast<std::streamsize>(block_size_));
        end_ += static_cast<std::size_t>(buffer->sgetn(buffer_.get() + end_, wanted));
    } catch (const std::ios_base::failure& failure) {
        throw input_error(failure);
    }
    return true;
}

void BlockLineReader::skip_rest_of_line() {
    for (;;) {
        const char* const unread = buffer_.get() + begin_;
        const void* const line_feed = std::memchr(unread, '\n', end_ - begin_);
        if (line_feed != nullptr) {
            begin_ += static_cast<std::size_t>(static_cast<const char*>(line_feed) - unread) + 1;
            return;
        }
        begin_ = end_;
        if (!read_more()) return;
    }
}

BlockLineReader::Status BlockLineReader::next(std::string_view& line) {
    for (;;) {
        const char* const unread = buffer_.get() + begin_;
        const std::size_t size = end_ - begin_;
        const void* const line_feed = std::memchr(unread, '\n', std::min(size, longest_ + 1));
        if (line_feed != nullptr) {
            const auto length =
                static_cast<std::size_t>(static_cast<const char*>(line_feed) - unread);
            begin_ += length + 1;
            ++number_;
            line = without_carriage_return({unread, length});
            return Status::line;
        }
        if (size > longest_) {
            // The line's first bytes stay at the front while the rest of it is read and dropped.
            std::memmove(buffer_.get(), unread, longest_);
            begin_ += longest_;
            kept_ = longest_;
            skip_rest_of_line();
            kept_ = 0;
            ++number_;
            line = without_carriage_return({buffer_.get(), longest_});
            return Status::too_long;
        }
        if (!read_more()) {
            // The last line, without its line feed.
            if (begin_ == end_) return Status::end;
            line = without_carriage_return({buffer_.get() + begin_, end_ - begin_});
            begin_ = end_;
            ++number_;
            return Status::line;
        }
    }
}

}  // namespace vantile::cli
