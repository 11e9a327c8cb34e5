#pragma once

#include <string>
#include <string_view>

namespace vantile::test_support {

// A text as a test case's name shows it: in double quotes, control and non-ASCII bytes as
// escapes, and a long text cut to its start and its length, so that every case fits on one line.
inline std::string printable(std::string_view text) {
    constexpr std::size_t kShown = 16;
    std::string shown = "\"";
    for (const char c : text.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            constexpr char kHex[] = "0123456789ABCDEF";
            shown += c == '"'    ? "\\\""
                     : c == '\\' ? "\\\\"
                                 : std::string{'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        } else {
            shown += c;
        }
    }
    shown += '"';
    if (text.size() > kShown) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

}  // namespace vantile::test_support
