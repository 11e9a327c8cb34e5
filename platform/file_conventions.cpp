/*
 * Converts line breaks between the program's "\n" and kLineBreak in a single pass.
 */
#include "platform/file_conventions.h"

namespace vantile::platform {

std::string with_system_line_breaks(std::string_view text) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Checking the previous character keeps an existing CR LF from becoming CR CR LF on
        // Windows.
        if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) {
            converted += kLineBreak;
        } else {
            converted += text[at];
        }
    }
    return converted;
}

std::string with_program_line_breaks(std::string_view text) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A CR is dropped only when an LF follows it, so a trailing or lone CR stays.
        if (text[at] != '\r' || at + 1 == text.size() || text[at + 1] != '\n')
            converted += text[at];
    }
    return converted;
}

}  // namespace vantile::platform
