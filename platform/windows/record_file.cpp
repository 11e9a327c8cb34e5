#include "platform/record_file.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

#include "platform/windows/system_names.h"

namespace vantile::platform {
namespace {

HANDLE as_handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

[[noreturn]] void fail(const char* action, const std::string& path, DWORD error = GetLastError()) {
    windows::fail(std::string(action) + " settings file", path, error);
}

// A directory of the file's name is refused as on Linux (EISDIR), not as a missing permission.
int open_error(const std::wstring& name, DWORD error) {
    const DWORD attributes = GetFileAttributesW(name.c_str());
    const bool directory =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    return error == ERROR_ACCESS_DENIED && directory ? EISDIR : windows::errno_of(error);
}

OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

DWORD chunk(std::size_t size) {
    return static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
}

}  // namespace

RecordFile::RecordFile(const std::string& path, Mode mode) : path_(path), handle_(-1) {
    const std::wstring name = windows::wide_name(path);
    // Other programs may read, write, rename and delete the file meanwhile, as on Linux.
    const HANDLE file = CreateFileW(name.c_str(), mode == Mode::load ? GENERIC_READ : GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        windows::fail_with(open_error(name, GetLastError()), "cannot open settings file", path_);
    }
    // Only a file on a disk: a device or pipe of the file's name is refused, as on Linux.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        windows::fail_with(EINVAL, "cannot use settings file (not a regular file)", path_);
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

RecordFile::~RecordFile() {
    if (handle_ != -1) CloseHandle(as_handle(handle_));
}

std::size_t RecordFile::read_at(std::uint64_t offset, unsigned char* bytes,
                                std::size_t size) const {
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED position = at(offset + done);
        DWORD got = 0;
        if (!ReadFile(as_handle(handle_), bytes + done, chunk(size - done), &got, &position)) {
            // A read that starts at or beyond the end of the file.
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            fail("cannot read", path_);
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

void RecordFile::write_at(std::uint64_t offset, const unsigned char* bytes,
                          std::size_t size) const {
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED position = at(offset + done);
        DWORD written = 0;
        if (!WriteFile(as_handle(handle_), bytes + done, chunk(size - done), &written, &position)) {
            fail("cannot write", path_);
        }
        if (written == 0) fail("cannot write", path_, ERROR_WRITE_FAULT);
        done += written;
    }
}

void RecordFile::close_or_throw() {
    if (!CloseHandle(as_handle(std::exchange(handle_, -1)))) fail("cannot close", path_);
}

}  // namespace vantile::platform
