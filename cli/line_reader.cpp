#include "cli/line_reader.h"

#include <ios>
#include <system_error>

#include "cli/cli_error.h"

namespace vantile::cli {
namespace {

struct ReadFailure {
    std::errc error;
    const char* words;
};

// The read errors a user causes by what stdin is; any other keeps the system's reason.
constexpr ReadFailure kReadFailures[] = {
    {std::errc::bad_file_descriptor, "stdin is closed"},
    {std::errc::is_a_directory, "stdin is a directory"},
};

StreamError input_error(const std::ios_base::failure& failure) {
    const std::error_code code = failure.code();
    for (const ReadFailure& known : kReadFailures) {
        if (code == known.error) return StreamError(known.words);
    }
    if (code.category() == std::iostream_category()) return StreamError("stdin could not be read");
    return StreamError("stdin could not be read: " + code.message());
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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return too_long ? Status::too_long : Status::line;
}

}  // namespace vantile::cli
