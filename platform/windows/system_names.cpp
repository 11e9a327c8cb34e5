/*
 * Converts names between UTF-8 and UTF-16 with the system's converters, and turns Windows error
 * codes into errno values and std::system_error exceptions. Each conversion first asks for the
 * length it needs, then fills a string of exactly that size. Invalid input fails the sizing call
 * and is refused with EILSEQ. fail looks up the errno in a small table and passes it to fail_with,
 * which builds the message from the action and the path.
 */
#include "platform/windows/system_names.h"

#include <windows.h>

#include <cerrno>
#include <climits>
#include <system_error>

namespace vantile::platform::windows {
namespace {

struct ErrorMapping {
    DWORD windows_error;
    int error_number;
};

// errno_of searches this table in order, and a code not listed gives EIO. Several Windows codes
// share one errno: a missing file, path or drive all read as ENOENT.
constexpr ErrorMapping kErrorMappings[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_PATHNAME, ENOENT},
    {ERROR_INVALID_NAME, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_LOCK_VIOLATION, EACCES},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_DIRECTORY, ENOTDIR},
    {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_NO_UNICODE_TRANSLATION, EILSEQ},
    {ERROR_NOT_SAME_DEVICE, EXDEV},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    {ERROR_OUTOFMEMORY, ENOMEM},
    {ERROR_INVALID_PARAMETER, EINVAL},
};

[[noreturn]] void refuse(std::string_view what) {
    throw std::system_error(EILSEQ, std::generic_category(), std::string(what));
}

}  // namespace

std::wstring wide_name(std::string_view utf8) {
    if (utf8.empty()) return {};
    // The system converters take an int length, so longer input cannot be passed to them.
    if (utf8.size() > INT_MAX) refuse("file name too long");
    const int length = static_cast<int>(utf8.size());
    const int needed =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    // With MB_ERR_INVALID_CHARS, an invalid byte sequence makes the sizing call return 0, as does
    // any other failure.
    if (needed <= 0) refuse("file name not in UTF-8: " + std::string(utf8));
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    // Because the input length is explicit, needed counts no terminator, so the string holds
    // exactly the converted characters.
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), needed);
    return wide;
}

std::string utf8_name(std::wstring_view wide) {
    if (wide.empty()) return {};
    if (wide.size() > INT_MAX) refuse("file name too long");
    const int length = static_cast<int>(wide.size());
    const int needed = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length,
                                           nullptr, 0, nullptr, nullptr);
    // The same sizing rule holds here, with WC_ERR_INVALID_CHARS rejecting unpaired surrogates.
    if (needed <= 0) refuse("file name not in UTF-16");
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length, utf8.data(), needed,
                        nullptr, nullptr);
    return utf8;
}

int errno_of(unsigned long windows_error) {
    for (const ErrorMapping& mapping : kErrorMappings) {
        if (mapping.windows_error == windows_error) return mapping.error_number;
    }
    return EIO;
}

void fail_with(int error_number, std::string_view what, const std::string& path) {
    std::string message(what);
    message += ' ';
    message += path;
    throw std::system_error(error_number, std::generic_category(), message);
}

void fail(std::string_view what, const std::string& path, unsigned long windows_error) {
    fail_with(errno_of(windows_error), what, path);
}

}  // namespace vantile::platform::windows
