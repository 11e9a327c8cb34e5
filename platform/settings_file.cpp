#include "platform/settings_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <system_error>

#include "platform/file_conventions.h"
#include "platform/record_file.h"

namespace vantile::platform {
namespace {

using Record = std::array<unsigned char, SettingsFile::kRecordLength>;

std::uint64_t offset_of(int record) {
    return static_cast<std::uint64_t>(record - 1) * SettingsFile::kRecordLength;
}

[[noreturn]] void fail(int error_number, std::string_view action, const std::string& path) {
    std::string what(action);
    what += ' ';
    what += path;
    throw std::system_error(error_number, std::generic_category(), what);
}

// Reads record `record`; bytes beyond the end of the file are left zero. Returns how many bytes
// of the record the file holds. Read-only, so that a file the user may not write can still be
// loaded.
std::size_t read_record(const std::string& path, int record, Record& bytes) {
    bytes.fill(0);
    return RecordFile(path, RecordFile::Mode::load)
        .read_at(offset_of(record), bytes.data(), bytes.size());
}

// Writes all 34 bytes of record `record` at its place; the file system fills any gap before it
// with zero bytes.
void write_record(const std::string& path, int record, const Record& bytes) {
    RecordFile file(path, RecordFile::Mode::save);
    file.write_at(offset_of(record), bytes.data(), bytes.size());
    file.close_or_throw();
}

}  // namespace

SettingsFile::SettingsFile(std::string_view directory) : path_(directory) {
    path_ += kPathSeparator;
    path_ += kFileName;
}

std::string SettingsFile::load_language() {
    Record bytes;
    const std::size_t present = read_record(path_, kLanguageRecord, bytes);
    const std::size_t length = bytes[0] | (std::size_t{bytes[1]} << 8);
    // The text bytes the file holds within the record: at most 32, fewer at the end of the file.
    const std::size_t stored = present > 2 ? present - 2 : 0;
    return std::string(reinterpret_cast<const char*>(bytes.data() + 2), std::min(length, stored));
}

std::int16_t SettingsFile::load_sound_mode() {
    Record bytes;
    read_record(path_, kSoundModeRecord, bytes);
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
    write_record(path_, kLanguageRecord, bytes);
}

void SettingsFile::save_sound_mode(std::int16_t mode) {
    const auto bits = static_cast<std::uint16_t>(mode);
    Record bytes{};
    bytes[0] = static_cast<unsigned char>(bits & 0xFF);
    bytes[1] = static_cast<unsigned char>(bits >> 8);
    write_record(path_, kSoundModeRecord, bytes);
}

}  // namespace vantile::platform
