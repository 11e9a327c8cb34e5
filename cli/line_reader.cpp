#include "cli/line_reader.h"

namespace vantile::cli {

LineReader::Status LineReader::next(std::string& line) {
    line.clear();
    std::streambuf* buffer = in_.rdbuf();
    if (buffer == nullptr) return Status::end;
    bool any = false;
    bool too_long = false;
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
    if (!any) return Status::end;
    ++number_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return too_long ? Status::too_long : Status::line;
}

}  // namespace vantile::cli
