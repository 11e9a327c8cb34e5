#include "notes/data_fields.h"

namespace vantile::notes {

namespace {

// Only spaces surround a field; a tab is data.
bool is_blank(char c) {
    return c == ' ';
}

bool is_line_end(char c) {
    return c == '\n' || c == '\r';
}

// Steps over the line end at `at` (CR LF counts as one).
std::size_t after_line_end(std::string_view text, std::size_t at) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
    return at + 1;
}

// Appends the unquoted text from `at` up to the next comma or line end, without its trailing
// spaces; returns where it stopped.
std::size_t append_unquoted(std::string_view text, std::size_t at, std::string& out) {
    const std::size_t start = at;
    while (at < text.size() && text[at] != ',' && !is_line_end(text[at])) ++at;
    std::size_t end = at;
    while (end > start && is_blank(text[end - 1])) --end;
    out.append(text.substr(start, end - start));
    return at;
}

// Appends the quoted field whose opening quote is at `at`; returns the place after the closing
// quote, or the end of the text when there is none.
std::size_t append_quoted(std::string_view text, std::size_t at, std::string& out) {
    ++at;
    while (at < text.size() && text[at] != '"') {
        if (is_line_end(text[at])) {
            out.push_back('\n');
            at = after_line_end(text, at);
        } else {
            const std::size_t start = at;
            while (at < text.size() && text[at] != '"' && !is_line_end(text[at])) ++at;
            out.append(text.substr(start, at - start));
        }
    }
    return at < text.size() ? at + 1 : at;
}

}  // namespace

std::string data_field_lines(std::string_view text) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 8 + 1);
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && is_blank(text[at])) ++at;
        if (at < text.size() && text[at] == '"') at = append_quoted(text, at, lines);
        at = append_unquoted(text, at, lines);
        lines.push_back('\n');
        if (at == text.size()) break;
        if (text[at] == ',') {
            ++at;
            // A comma right before a line end or the end of the text is followed by an empty field.
            if (at == text.size()) lines.push_back('\n');
        } else {
            at = after_line_end(text, at);
        }
    }
    return lines;
}

}  // namespace vantile::notes
