/*
 * Builds and checks the framing of backup files. backup_frame gives the header and trailer written
 * around a file's old bytes. read_backup parses that layout back and accepts it only when the
 * lengths fit and the trailer's checksum matches; the checksum is an FNV-1a hash of the name
 * followed by the bytes. path_digest shows the same hash of a path as 16 hexadecimal digits.
 */
#include "notes/backup_record.h"

#include <charconv>
#include <cstddef>
#include <cstdint>

namespace vantile::notes {

namespace {

constexpr std::string_view kMagic = "vantile backup\n";
constexpr std::string_view kEnd = " end\n";

// 64-bit FNV-1a: enough to tell a backup from one with missing or zeroed blocks.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325u;
constexpr std::uint64_t kFnvPrime = 0x100000001b3u;

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = kFnvOffset) {
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= kFnvPrime;
    }
    return hash;
}

std::string hex(std::uint64_t value) {
    std::string digits(16, '0');
    // Digits are filled from the last to the first, one nibble per step, so 255 gives
    // "00000000000000ff".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value >>= 4) {
        *digit = "0123456789abcdef"[value & 15];
    }
    return digits;
}

// Appended piece by piece: "\n" + a temporary made GCC 12 at -O3 warn of an overlap (-Wrestrict)
// that cannot happen.
std::string trailer(std::string_view target, std::string_view old_bytes) {
    std::string text(1, '\n');
    // Seeding the bytes' hash with the name's hash makes the checksum cover both, so a backup
    // whose header names another file fails.
    text += hex(fnv1a(old_bytes, fnv1a(target)));
    text += kEnd;
    return text;
}

// Reads a decimal number ended by `end` from the front of `text`, and drops both.
std::optional<std::size_t> take_number(std::string_view& text, char end) {
    std::size_t value = 0;
    const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars fails on a missing digit or overflow, and the number must be followed directly by
    // `end`: "12 rest" with ' ' gives 12 and leaves "rest".
    if (error != std::errc{} || next == text.data() + text.size() || *next != end) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(next - text.data()) + 1);
    return value;
}

}  // namespace

BackupFrame backup_frame(std::string_view target, std::string_view old_bytes) {
    return {
        .header = std::string(kMagic) + std::to_string(target.size()) + " " +
                  std::to_string(old_bytes.size()) + "\n" + std::string(target) + "\n",
        .trailer = trailer(target, old_bytes),
    };
}

std::optional<BackupContents> read_backup(std::string_view backup) {
    if (!backup.starts_with(kMagic)) return std::nullopt;
    std::string_view rest = backup.substr(kMagic.size());
    const std::optional<std::size_t> target_length = take_number(rest, ' ');
    const std::optional<std::size_t> bytes_length =
        target_length ? take_number(rest, '\n') : std::nullopt;
    // The name must end with a line feed at exactly its stated length.
    if (!bytes_length || rest.size() <= *target_length || rest[*target_length] != '\n') {
        return std::nullopt;
    }
    const std::string_view target = rest.substr(0, *target_length);
    rest.remove_prefix(*target_length + 1);
    if (rest.size() < *bytes_length) return std::nullopt;
    const std::string_view old_bytes = rest.substr(0, *bytes_length);
    // Comparing with a freshly built trailer checks the checksum and that nothing follows it.
    if (rest.substr(*bytes_length) != trailer(target, old_bytes)) return std::nullopt;
    return BackupContents{std::string(target), old_bytes};
}

std::string path_digest(std::string_view path) {
    return hex(fnv1a(path));
}

}  // namespace vantile::notes
