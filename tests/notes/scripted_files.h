#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notes/note_files.h"
#include "platform/qt/disk_note_files.h"

namespace vantile::test_support {

// The disk as the program sees it, with two things a test can change: the volume list and one
// step that fails (by its method name, e.g. "replace" or "read") as a full disk, a lost
// permission or a vanished directory would make it fail.
class ScriptedFiles : public notes::NoteFiles {
  public:
    std::optional<std::vector<notes::Volume>> volume_list;
    std::string current;             // the program's current directory; empty: the real one
    std::string failing;             // the step that throws FileError
    std::vector<std::string> steps;  // the save steps run, in order

    std::vector<notes::Volume> volumes() override {
        return volume_list ? *volume_list : disk_.volumes();
    }
    std::string current_directory() override {
        return current.empty() ? disk_.current_directory() : current;
    }
    std::optional<std::vector<notes::DirectoryEntry>> list(const std::string& directory) override {
        return disk_.list(directory);
    }
    bool exists(const std::string& path) override { return disk_.exists(path); }
    std::string read(const std::string& path) override {
        step("read");
        return disk_.read(path);
    }
    std::string resolve(const std::string& path) override {
        step("resolve");
        return disk_.resolve(path);
    }
    std::string write_temporary(const std::string& target, std::string_view bytes) override {
        step("write_temporary");
        return disk_.write_temporary(target, bytes);
    }
    void replace(const std::string& from, const std::string& to) override {
        step("replace");
        disk_.replace(from, to);
    }
    void remove(const std::string& path) noexcept override { disk_.remove(path); }

  private:
    void step(const char* name) {
        steps.emplace_back(name);
        if (failing == name) throw notes::FileError(std::string("injected failure of ") + name);
    }

    platform::DiskNoteFiles disk_;
};

}  // namespace vantile::test_support
