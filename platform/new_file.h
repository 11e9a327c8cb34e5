#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace vantile::platform {

// A regular file being written beside `target`, that no directory listing shows until it is
// complete. Where the file system can (O_TMPFILE), the file has no name at all while it is
// written, so a program killed half-way leaves nothing behind; elsewhere it has a hidden name
// (".NAME.123456789.tmp" for NAME) from the start and is removed again unless it was published.
// Every failure throws std::system_error naming the step and the file.
class NewFile {
  public:
    enum class Naming {
        unnamed_where_possible,  // O_TMPFILE when the file system has it
        hidden_name,             // a hidden name from the start
    };

    explicit NewFile(const std::string& target, Naming naming = Naming::unnamed_where_possible);
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    // Writes all of `bytes` and flushes them to the disk.
    void write_durably(std::string_view bytes);
    // Takes the permission bits and, where the user may keep them, the owner and group of `model`.
    void take_permissions_of(const struct stat& model);
    // Gives the complete file the name `name`, unless something already has that name: then
    // returns false and the file stays unpublished.
    bool publish_as(const std::string& name);
    // Gives the complete file a fresh hidden name beside the target and returns it; the caller
    // then renames it over the target, or removes it.
    std::string publish_hidden();

    bool unnamed() const { return hidden_name_.empty(); }

  private:
    std::string directory_;
    std::string file_name_;
    std::string hidden_name_;  // the name it has while written, when it cannot be unnamed
    Descriptor file_;
    bool published_ = false;
};

// The directory part of `path` ("." when it has none).
std::string parent_directory(const std::string& path);

}  // namespace vantile::platform
