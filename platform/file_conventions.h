#pragma once

#include <string>
#include <string_view>

// How files are named and written on the system the program is built for.
namespace vantile::platform {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
inline constexpr std::string_view kLineBreak = "\r\n";
#else
inline constexpr char kPathSeparator = '/';
inline constexpr std::string_view kLineBreak = "\n";
#endif

// `text` as a text file of this system holds it: each "\n" that does not already follow a "\r"
// becomes kLineBreak. On Linux the text stays as it is.
std::string with_system_line_breaks(std::string_view text);

// `text` with the program's own line breaks: each CR LF becomes "\n", as the program holds text
// on every system. A carriage return alone stays.
std::string with_program_line_breaks(std::string_view text);

}  // namespace vantile::platform
