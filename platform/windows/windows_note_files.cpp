#include "platform/windows/windows_note_files.h"

#include <windows.h>
// The security calls need the types of windows.h.
#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "platform/windows/drives.h"
#include "platform/windows/system_names.h"

namespace vantile::platform {
namespace {

using windows::utf8_name;
using windows::wide_name;

[[noreturn]] void fail_with(int error_number, std::string_view what, const std::string& path) {
    try {
        windows::fail_with(error_number, what, path);
    } catch (const std::system_error& error) {
        throw notes::FileError(error.what());
    }
}

[[noreturn]] void fail(std::string_view what, const std::string& path,
                       DWORD error = GetLastError()) {
    fail_with(windows::errno_of(error), what, path);
}

// Every file is opened so that other programs may still read, write, rename and delete it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A file handle that is closed when it goes.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

HANDLE open_existing(const std::wstring& name, DWORD access) {
    return CreateFileW(name.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool is_directory(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

DWORD chunk(std::size_t size) {
    return static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
}

void write_all(HANDLE file, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk(bytes.size()), &written, nullptr)) {
            fail("Cannot write", path);
        }
        if (written == 0) fail("Cannot write", path, ERROR_WRITE_FAULT);
        bytes.remove_prefix(written);
    }
}

void flush(HANDLE file, const std::string& path) {
    if (!FlushFileBuffers(file)) fail("Cannot flush", path);
}

std::filesystem::path folder_of(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(wide_name(path)).parent_path();
    return folder.empty() ? std::filesystem::path(L".") : folder;
}

// The user the program runs as, from its access token.
class TokenUser {
  public:
    TokenUser() {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return;
        const Handle owned(token);
        DWORD size = 0;
        GetTokenInformation(token, ::TokenUser, nullptr, 0, &size);
        buffer_ = std::make_unique<unsigned char[]>(size);
        if (!GetTokenInformation(token, ::TokenUser, buffer_.get(), size, &size)) buffer_.reset();
    }
    PSID sid() const {
        return buffer_ ? reinterpret_cast<TOKEN_USER*>(buffer_.get())->User.Sid : nullptr;
    }

  private:
    std::unique_ptr<unsigned char[]> buffer_;
};

// Whether the user the program runs as owns the open file: a new file the user creates gets the
// user as its owner, so only then can it take the place of the old one unnoticed.
bool owned_by_user(HANDLE file) {
    const TokenUser user;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (user.sid() == nullptr ||
        GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                        nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    const bool same = owner != nullptr && EqualSid(owner, user.sid());
    LocalFree(descriptor);
    return same;
}

// The security of a file that only the user may open: the user's text, wherever it lies.
class OnlyTheUser {
  public:
    explicit OnlyTheUser(const std::string& path) {
        const TokenUser user;
        LPWSTR sid = nullptr;
        if (user.sid() == nullptr || !ConvertSidToStringSidW(user.sid(), &sid)) {
            fail("Cannot find the user for", path);
        }
        // A protected list with a single entry: full access for the user.
        const std::wstring text = L"D:P(A;;FA;;;" + std::wstring(sid) + L")";
        LocalFree(sid);
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1,
                                                                  &descriptor_, nullptr)) {
            fail("Cannot restrict", path);
        }
        attributes_.nLength = sizeof(attributes_);
        attributes_.lpSecurityDescriptor = descriptor_;
    }
    ~OnlyTheUser() { LocalFree(descriptor_); }
    OnlyTheUser(const OnlyTheUser&) = delete;
    OnlyTheUser& operator=(const OnlyTheUser&) = delete;
    SECURITY_ATTRIBUTES* attributes() { return &attributes_; }

  private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    SECURITY_ATTRIBUTES attributes_{};
};

// A new, empty, hidden file beside `target` with a name no other file has: "." + the target's
// name + a number that differs from call to call and from process to process.
struct NewHiddenFile {
    std::string path;
    HANDLE handle;
};

NewHiddenFile create_hidden_beside(const std::string& target, SECURITY_ATTRIBUTES* security,
                                   DWORD flags = 0) {
    static std::atomic<unsigned> calls{0};
    const std::filesystem::path folder = folder_of(target);
    const std::wstring base =
        L"." + std::filesystem::path(wide_name(target)).filename().wstring() + L".vantile-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto number = (static_cast<unsigned long long>(GetCurrentProcessId()) << 32) ^
                            (GetTickCount64() << 8) ^ calls.fetch_add(1);
        const std::filesystem::path name = folder / (base + std::to_wstring(number) + L".tmp");
        const HANDLE file = CreateFileW(
            name.c_str(), GENERIC_WRITE, 0, security, CREATE_NEW,
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | flags, nullptr);
        if (file != INVALID_HANDLE_VALUE) return {utf8_name(name.wstring()), file};
        if (GetLastError() != ERROR_FILE_EXISTS) fail("Cannot create a file beside", target);
    }
    fail("Cannot create a file beside", target, ERROR_FILE_EXISTS);
}

// Writes `pieces` into a new hidden file beside `target`, flushed to the disk; returns its name.
// A failure leaves nothing.
std::string write_hidden_beside(const std::string& target, std::span<const std::string_view> pieces,
                                SECURITY_ATTRIBUTES* security = nullptr) {
    const NewHiddenFile created = create_hidden_beside(target, security);
    try {
        Handle file(created.handle);
        for (const std::string_view piece : pieces) write_all(file.get(), piece, created.path);
        flush(file.get(), created.path);
    } catch (...) {
        DeleteFileW(wide_name(created.path).c_str());
        throw;
    }
    return created.path;
}

// Whether the user may create files in the folder of `target`: a probe file is created there and
// goes when it is closed.
bool may_create_beside(const std::string& target) {
    try {
        const NewHiddenFile probe =
            create_hidden_beside(target, nullptr, FILE_FLAG_DELETE_ON_CLOSE);
        CloseHandle(probe.handle);
        return true;
    } catch (const notes::FileError&) {
        return false;
    }
}

bool may_write(const std::wstring& name, DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_READONLY) return false;
    return Handle(open_existing(name, FILE_WRITE_DATA)).valid();
}

// The path a final path name gives, without its "\\?\" prefix ("\\?\UNC\server" is
// "\\server").
std::wstring without_long_prefix(std::wstring path) {
    if (path.starts_with(L"\\\\?\\UNC\\")) return L"\\" + path.substr(7);
    if (path.starts_with(L"\\\\?\\")) return path.substr(4);
    return path;
}

}  // namespace

std::vector<notes::Volume> WindowsNoteFiles::volumes() {
    std::vector<notes::Volume> volumes;
    for (const std::string& root : windows::logical_drive_roots()) {
        const std::wstring wide_root = wide_name(root);
        std::string name;
        // Only fixed disks are asked for their label: a removable or network drive may keep the
        // program waiting.
        wchar_t label[MAX_PATH + 1]{};
        if (GetDriveTypeW(wide_root.c_str()) == DRIVE_FIXED &&
            GetVolumeInformationW(wide_root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr,
                                  nullptr, 0)) {
            name = utf8_name(label);
        }
        volumes.push_back({root, std::move(name)});
    }
    return volumes;
}

std::string WindowsNoteFiles::current_directory() {
    std::wstring directory(MAX_PATH, L'\0');
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data());
    if (length > directory.size()) {
        directory.resize(length);
        length = GetCurrentDirectoryW(length, directory.data());
    }
    if (length == 0 || length > directory.size()) return "C:\\";
    directory.resize(length);
    return utf8_name(directory);
}

std::optional<std::vector<notes::DirectoryEntry>> WindowsNoteFiles::list(
    const std::string& directory) {
    std::wstring pattern = wide_name(directory);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                         FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<notes::DirectoryEntry> entries;
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        // A link to a folder carries the folder attribute too.
        entries.push_back({utf8_name(name), is_directory(found.dwFileAttributes)});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return entries;
}

void WindowsNoteFiles::sort_names(std::vector<std::string>& names) {
    struct Named {
        std::wstring shown;
        std::string name;
    };
    // Each name converted once, not at every comparison.
    std::vector<Named> named;
    named.reserve(names.size());
    for (std::string& name : names) named.push_back({wide_name(name), std::move(name)});
    std::sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
        const int order =
            CompareStringEx(LOCALE_NAME_USER_DEFAULT, LINGUISTIC_IGNORECASE, a.shown.c_str(),
                            static_cast<int>(a.shown.size()), b.shown.c_str(),
                            static_cast<int>(b.shown.size()), nullptr, nullptr, 0);
        return order != CSTR_EQUAL && order != 0 ? order == CSTR_LESS_THAN : a.name < b.name;
    });
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(named[i].name);
}

bool WindowsNoteFiles::exists(const std::string& path) {
    return GetFileAttributesW(wide_name(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string WindowsNoteFiles::read(const std::string& path) {
    const std::wstring name = wide_name(path);
    Handle file(open_existing(name, GENERIC_READ));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        if (is_directory(GetFileAttributesW(name.c_str()))) {
            fail_with(EINVAL, "Not a regular file:", path);
        }
        fail("Cannot open", path, error);
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK) fail_with(EINVAL, "Not a regular file:", path);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) fail("Cannot read", path);
    if (static_cast<unsigned long long>(size.QuadPart) > kLargestFile) {
        fail_with(EFBIG, "Too large:", path);
    }
    std::string contents(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t done = 0;
    // The file may grow or shrink while it is read; what is there until its end counts.
    constexpr std::size_t kGrowth = 65536;
    while (true) {
        if (done == contents.size()) {
            if (contents.size() >= kLargestFile) fail_with(EFBIG, "Too large:", path);
            contents.resize(contents.size() + kGrowth);
        }
        DWORD got = 0;
        if (!ReadFile(file.get(), contents.data() + done, chunk(contents.size() - done), &got,
                      nullptr)) {
            fail("Cannot read", path);
        }
        if (got == 0) break;
        done += got;
    }
    contents.resize(done);
    return contents;
}

std::string WindowsNoteFiles::resolve(const std::string& path) {
    const std::wstring name = wide_name(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return path;
    }
    // Opened without access, following the link: the handle is the file the link names.
    Handle file(CreateFileW(name.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) fail("Cannot follow the link", path);
    std::wstring final_name(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file.get(), final_name.data(),
                                             static_cast<DWORD>(final_name.size()), 0);
    if (length >= final_name.size()) {
        final_name.resize(length + 1);
        length = GetFinalPathNameByHandleW(file.get(), final_name.data(),
                                           static_cast<DWORD>(final_name.size()), 0);
    }
    if (length == 0 || length >= final_name.size()) fail("Cannot follow the link", path);
    final_name.resize(length);
    return utf8_name(without_long_prefix(std::move(final_name)));
}

std::optional<notes::ExistingFile> WindowsNoteFiles::inspect(const std::string& target) {
    const std::wstring name = wide_name(target);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
        fail("Cannot look at", target, error);
    }
    if (is_directory(attributes)) fail_with(EINVAL, "Not a regular file:", target);
    Handle file(open_existing(name, READ_CONTROL | FILE_READ_ATTRIBUTES));
    if (!file.valid()) fail("Cannot look at", target);
    if (GetFileType(file.get()) != FILE_TYPE_DISK) fail_with(EINVAL, "Not a regular file:", target);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file.get(), &information)) fail("Cannot look at", target);
    return notes::ExistingFile{
        .user_may_write = may_write(name, attributes),
        .user_may_write_folder = may_create_beside(target),
        .has_other_links = information.nNumberOfLinks > 1,
        .new_file_can_take_owner = owned_by_user(file.get()),
    };
}

std::string WindowsNoteFiles::write_temporary(const std::string& target, std::string_view bytes) {
    const std::string_view pieces[] = {bytes};
    return write_hidden_beside(target, pieces);
}

// An existing file is replaced with ReplaceFileW, which gives the new file the old one's
// security, attributes and creation time; a new name is given with MoveFileExW, write-through.
// The new file is hidden until then and loses that attribute first.
void WindowsNoteFiles::replace(const std::string& from, const std::string& to) {
    const std::wstring from_name = wide_name(from);
    const std::wstring to_name = wide_name(to);
    const DWORD attributes = GetFileAttributesW(from_name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN)) {
        SetFileAttributesW(from_name.c_str(), attributes & ~FILE_ATTRIBUTE_HIDDEN);
    }
    if (GetFileAttributesW(to_name.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (!ReplaceFileW(to_name.c_str(), from_name.c_str(), nullptr,
                          REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            fail("Cannot replace", to);
        }
        return;
    }
    if (!MoveFileExW(from_name.c_str(), to_name.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fail("Cannot replace", to);
    }
}

void WindowsNoteFiles::remove(const std::string& path) noexcept {
    try {
        DeleteFileW(wide_name(path).c_str());
    } catch (...) {
        // A name that is not UTF-8 names no file of ours.
    }
}

void WindowsNoteFiles::write_in_place(const std::string& target, std::string_view bytes) {
    Handle file(open_existing(wide_name(target), GENERIC_WRITE));
    if (!file.valid()) fail("Cannot open", target);
    write_all(file.get(), bytes, target);
    if (!SetEndOfFile(file.get())) fail("Cannot write", target);
    flush(file.get(), target);
}

void WindowsNoteFiles::restore(const std::string& target, std::string_view old_bytes) {
    write_in_place(target, old_bytes);
}

void WindowsNoteFiles::write_backup(const std::string& path,
                                    std::span<const std::string_view> pieces) {
    OnlyTheUser security(path);
    const std::string complete = write_hidden_beside(path, pieces, security.attributes());
    try {
        replace(complete, path);
    } catch (...) {
        remove(complete);
        throw;
    }
}

}  // namespace vantile::platform
