#pragma once

#include <string>
#include <string_view>

namespace vantile::notes {

// True when `bytes` is well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short.
bool is_valid_utf8(std::string_view bytes);

// The Windows-1252 text `bytes` as UTF-8. The five bytes that code page leaves undefined (81, 8D,
// 8F, 90, 9D) become the control characters of the same number, so every byte reads as something.
std::string windows1252_to_utf8(std::string_view bytes);

// The contents of a text file as UTF-8. A leading UTF-8 byte order mark is dropped; the rest is
// taken as it is when it is valid UTF-8 and read as Windows-1252 otherwise. Line ends are left as
// they are.
std::string decode_text(std::string bytes);

}  // namespace vantile::notes
