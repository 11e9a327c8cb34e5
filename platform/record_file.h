#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vantile::platform {

// One open of a file of fixed records for a single read or write (the settings file), closed when
// it goes out of scope. The system's calls behind it are chosen when the program is built.
// Every failure throws std::system_error with an errno value and the message
// "<action> settings file <path>: <reason>".
class RecordFile {
  public:
    enum class Mode {
        load,  // reading only; a missing file is created empty
        save,  // writing only; a missing file is created, an existing one is never truncated
    };

    // `path` must outlive the object. A directory of that name is refused with EISDIR; a FIFO,
    // socket or device with EINVAL, at once and without opening its other end.
    RecordFile(const std::string& path, Mode mode);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    // Reads up to `size` bytes at `offset`; returns how many the file holds there (fewer at its
    // end).
    std::size_t read_at(std::uint64_t offset, unsigned char* bytes, std::size_t size) const;
    // Writes all `size` bytes at `offset`; a gap before them reads as zero bytes.
    void write_at(std::uint64_t offset, const unsigned char* bytes, std::size_t size) const;
    // Closes the file now, so that an error reported only by the close is not lost.
    void close_or_throw();

  private:
    const std::string& path_;
    std::intptr_t handle_;  // a descriptor, or a Windows file handle
};

}  // namespace vantile::platform
