#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/note_files.h"
#include "platform/qt/qt_note_files.h"
#include "tests/test_files.h"

namespace vantile::test_support {

// The disk as the program sees it, with what a test can change: the volume list, the steps that
// fail (by their method names, e.g. "replace" or "read") as a full disk, a lost permission or a
// vanished directory would make them fail, and what `inspect` reports about a file. Its settings
// folder is a fresh temporary directory.
class ScriptedFiles : public notes::NoteFiles {
  public:
    std::optional<std::vector<notes::Volume>> volume_list;
    std::string current;             // the program's current directory; empty: the real one
    std::set<std::string> failing;   // the steps that throw FileError
    std::vector<std::string> steps;  // the save steps run, in order
    // Changes what `inspect` reports about an existing file, for the standings root cannot have.
    std::function<void(notes::ExistingFile&)> adjust_inspection;

    std::vector<notes::Volume> volumes() override {
        return volume_list ? *volume_list : disk_.volumes();
    }
    std::string current_directory() override {
        return current.empty() ? disk_.current_directory() : current;
    }
    std::optional<std::vector<notes::DirectoryEntry>> list(const std::string& directory) override {
        return disk_.list(directory);
    }
    void sort_names(std::vector<std::string>& names) override { disk_.sort_names(names); }
    bool exists(const std::string& path) override { return disk_.exists(path); }
    std::string read(const std::string& path) override {
        step("read");
        return disk_.read(path);
    }
    std::string resolve(const std::string& path) override {
        step("resolve");
        return disk_.resolve(path);
    }
    std::optional<notes::ExistingFile> inspect(const std::string& target) override {
        step("inspect");
        std::optional<notes::ExistingFile> file = disk_.inspect(target);
        if (file && adjust_inspection) adjust_inspection(*file);
        return file;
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
    // A failing write in place fails half-way, as a full disk does: the file then holds the first
    // half of the new bytes.
    void write_in_place(const std::string& target, std::string_view bytes) override {
        steps.emplace_back("write_in_place");
        if (failing.contains("write_in_place")) {
            disk_.write_in_place(target, bytes.substr(0, bytes.size() / 2));
            throw notes::FileError("injected failure of write_in_place");
        }
        disk_.write_in_place(target, bytes);
    }
    void restore(const std::string& target, std::string_view old_bytes) override {
        step("restore");
        disk_.restore(target, old_bytes);
    }
    std::string settings_folder() override { return disk_.settings_folder(); }
    void write_backup(const std::string& path, std::span<const std::string_view> pieces) override {
        step("write_backup");
        disk_.write_backup(path, pieces);
    }

  private:
    void step(const char* name) {
        steps.emplace_back(name);
        if (failing.contains(name)) {
            throw notes::FileError(std::string("injected failure of ") + name);
        }
    }

    TemporaryDirectory settings_;
    platform::QtNoteFiles disk_{settings_.path().string()};
};

}  // namespace vantile::test_support
