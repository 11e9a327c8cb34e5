#include "cli/json_writer.h"

#include <cstdio>

#include "notes/text_decoding.h"

namespace vantile::cli {
namespace {

std::string escaped(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", c);
                    out += code;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace

std::string json_string(std::string_view text) {
    // The session's texts come from stdin (the clipboard) and from the settings file (the
    // language), in whatever code page their writer used. Bytes that are not UTF-8 are read as
    // Windows-1252, as the notes read a file that is not UTF-8: each byte stays a character of
    // its own, where U+FFFD would make different bytes look the same.
    if (!notes::is_valid_utf8(text)) return escaped(notes::windows1252_to_utf8(text));
    return escaped(text);
}

}  // namespace vantile::cli
