#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantile::notes {

// The layout of a backup file: a header that names the file the backup belongs to and gives both
// lengths, the file's old bytes, and a trailer with a checksum of the name and the bytes. A
// backup whose own writing was cut off (too short, or blocks that never reached the disk) fails
// the check and is never taken for the old text.
//
//   vantile backup\n<length of the name> <length of the bytes>\n<name>\n<bytes>\n<checksum> end\n
struct BackupFrame {
    std::string header;   // written before the old bytes
    std::string trailer;  // written after them
};

// The frame around `old_bytes`, the contents of the file `target`.
BackupFrame backup_frame(std::string_view target, std::string_view old_bytes);

// What a complete backup holds; `old_bytes` points into the backup's text.
struct BackupContents {
    std::string target;
    std::string_view old_bytes;
};

// The file and its old bytes, when `backup` is a whole backup with a matching checksum; nothing
// for anything else.
std::optional<BackupContents> read_backup(std::string_view backup);

// A short fixed-length name for a file's path (16 hexadecimal digits), for the names of the files
// that the settings folder keeps for it.
std::string path_digest(std::string_view path);

}  // namespace vantile::notes
