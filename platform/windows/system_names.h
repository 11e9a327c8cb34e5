#pragma once

#include <string>
#include <string_view>

namespace vantile::platform::windows {

// File names are UTF-8 in the program and UTF-16 at the system's calls. Both conversions refuse
// text that is not valid in its encoding with std::system_error (EILSEQ), so that a name never
// silently turns into another one.
std::wstring wide_name(std::string_view utf8);
std::string utf8_name(std::wstring_view wide);

// The errno value (ENOENT, EACCES, ...) closest to a Windows error code; EIO for the rest.
int errno_of(unsigned long windows_error);

// Throw std::system_error with an errno value, given or that of `windows_error`, and the message
// "<what> <path>: <reason>", as the Linux ports do.
[[noreturn]] void fail_with(int error_number, std::string_view what, const std::string& path);
[[noreturn]] void fail(std::string_view what, const std::string& path, unsigned long windows_error);

}  // namespace vantile::platform::windows
