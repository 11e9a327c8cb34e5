#include "platform/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <system_error>
#include <utility>

namespace vantile::platform {
namespace {

using Record = std::array<unsigned char, SettingsFile::kRecordLength>;

off_t offset_of(int record) {
    return static_cast<off_t>(record - 1) * SettingsFile::kRecordLength;
}

[[noreturn]] void fail(int error_number, std::string_view action, const std::string& path) {
    std::string what(action);
    what += ' ';
    what += path;
    throw std::system_error(error_number, std::generic_category(), what);
}

// An open descriptor of the settings file, closed when it goes out of scope. A write closes it
// explicitly with close_or_throw() so that an error reported only by close() is not lost.
class OpenFile {
  public:
    OpenFile(const std::string& path, int flags)
        : path_(path), fd_(::open(path.c_str(), flags, 0666)) {
        if (fd_ < 0) fail(errno, "cannot open settings file", path_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }

    // Reads record `record`; bytes beyond the end of the file are left zero. Returns how many
    // bytes of the record the file holds.
    std::size_t read_record(int record, Record& bytes) const {
        bytes.fill(0);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                      offset_of(record) + static_cast<off_t>(done));
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                fail(errno, "cannot read settings file", path_);
            }
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

    // Writes all 34 bytes of record `record` at its place; the file system fills any gap before
    // it with zero bytes.
    void write_record(int record, const Record& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                       offset_of(record) + static_cast<off_t>(done));
            if (n <= 0) {
                if (n < 0 && errno == EINTR) continue;
                fail(n < 0 ? errno : EIO, "cannot write settings file", path_);
            }
            done += static_cast<std::size_t>(n);
        }
    }

    void close_or_throw() {
        const int result = ::close(std::exchange(fd_, -1));
        if (result != 0 && errno != EINTR) fail(errno, "cannot close settings file", path_);
    }

  private:
    const std::string& path_;
    int fd_;
};

// O_CREAT: loading creates a missing file. Read-only, so that a file the user may not write
// can still be loaded; O_CREAT fails with EISDIR when a directory has the file's name.
constexpr int kLoadFlags = O_RDONLY | O_CREAT | O_CLOEXEC;
// Never O_TRUNC: a save replaces its own record and leaves every other byte of the file as is.
constexpr int kSaveFlags = O_WRONLY | O_CREAT | O_CLOEXEC;

}  // namespace

SettingsFile::SettingsFile(std::string_view directory) : path_(directory) {
    path_ += '/';
    path_ += kFileName;
}

std::string SettingsFile::load_language() {
    Record bytes;
    const std::size_t present = OpenFile(path_, kLoadFlags).read_record(kLanguageRecord, bytes);
    const std::size_t length = bytes[0] | (std::size_t{bytes[1]} << 8);
    // The text bytes the file holds within the record: at most 32, fewer at the end of the file.
    const std::size_t stored = present > 2 ? present - 2 : 0;
    return std::string(reinterpret_cast<const char*>(bytes.data() + 2), std::min(length, stored));
}

std::int16_t SettingsFile::load_sound_mode() {
    Record bytes;
    OpenFile(path_, kLoadFlags).read_record(kSoundModeRecord, bytes);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

void SettingsFile::save_language(std::string_view code) {
    if (code.size() > kMaxLanguageLength) {
        fail(EINVAL,
             "language code of " + std::to_string(code.size()) + " bytes (at most " +
                 std::to_string(kMaxLanguageLength) + ") cannot be written to settings file",
             path_);
    }
    Record bytes{};
    bytes[0] = static_cast<unsigned char>(code.size() & 0xFF);
    bytes[1] = static_cast<unsigned char>(code.size() >> 8);
    std::copy(code.begin(), code.end(), bytes.begin() + 2);
    OpenFile file(path_, kSaveFlags);
    file.write_record(kLanguageRecord, bytes);
    file.close_or_throw();
}

void SettingsFile::save_sound_mode(std::int16_t mode) {
    const auto bits = static_cast<std::uint16_t>(mode);
    Record bytes{};
    bytes[0] = static_cast<unsigned char>(bits & 0xFF);
    bytes[1] = static_cast<unsigned char>(bits >> 8);
    OpenFile file(path_, kSaveFlags);
    file.write_record(kSoundModeRecord, bytes);
    file.close_or_throw();
}

}  // namespace vantile::platform
