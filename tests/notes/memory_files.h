#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/note_files.h"

namespace vantile::test_support {

// The file system in memory, for the models' tests on every system: files by their full path
// ("/" separated unless `style` says otherwise; folders are the paths' parts), the program's
// current directory and settings folder, and what a test can change: files with another hard link
// (so a save writes them in place), folders where no file may be created, and the steps that fail
// (by their method names).
class MemoryFiles : public notes::NoteFiles {
  public:
    std::map<std::string, std::string> files;
    std::string current = "/docs";
    std::string settings = "/settings";
    std::set<std::string> hard_linked;
    std::set<std::string> read_only_folders;
    std::set<std::string> failing;
    std::vector<std::string> steps;  // the save steps run, in order
    // How paths are written, and the volumes: POSIX paths and "/" unless a test says otherwise.
    notes::PathStyle style = notes::kPosixPaths;
    std::vector<notes::Volume> drives{{"/", ""}};

    const notes::PathStyle& path_style() const override { return style; }
    std::vector<notes::Volume> volumes() override { return drives; }
    std::string current_directory() override { return current; }
    std::optional<std::vector<notes::DirectoryEntry>> list(const std::string& directory) override {
        const std::string prefix =
            directory.ends_with(style.separator) ? directory : directory + style.separator;
        std::vector<notes::DirectoryEntry> entries;
        for (const auto& [path, contents] : files) {
            if (!path.starts_with(prefix)) continue;
            const std::string rest = path.substr(prefix.size());
            const std::size_t slash = rest.find(style.separator);
            notes::DirectoryEntry entry{rest.substr(0, slash), slash != std::string::npos};
            if (entries.empty() || entries.back().name != entry.name) entries.push_back(entry);
        }
        return entries;
    }
    void sort_names(std::vector<std::string>& names) override {
        std::sort(names.begin(), names.end());
    }
    bool exists(const std::string& path) override { return files.contains(path); }
    std::string read(const std::string& path) override {
        step("read");
        return existing(path);
    }
    std::string resolve(const std::string& path) override {
        step("resolve");
        return path;
    }
    std::optional<notes::ExistingFile> inspect(const std::string& target) override {
        step("inspect");
        if (!files.contains(target)) return std::nullopt;
        return notes::ExistingFile{
            .user_may_write = true,
            .user_may_write_folder = !read_only_folders.contains(folder_of(target)),
            .has_other_links = hard_linked.contains(target),
            .new_file_can_take_owner = true,
        };
    }
    std::string write_temporary(const std::string& target, std::string_view bytes) override {
        step("write_temporary");
        const std::string temporary = folder_of(target) + "/.temporary";
        create(temporary, bytes);
        return temporary;
    }
    void replace(const std::string& from, const std::string& to) override {
        step("replace");
        files[to] = existing(from);
        files.erase(from);
    }
    void remove(const std::string& path) noexcept override { files.erase(path); }
    void write_in_place(const std::string& target, std::string_view bytes) override {
        step("write_in_place");
        files[target] = bytes;
    }
    void restore(const std::string& target, std::string_view old_bytes) override {
        step("restore");
        files[target] = old_bytes;
    }
    std::string settings_folder() override { return settings; }
    void write_backup(const std::string& path, std::span<const std::string_view> pieces) override {
        step("write_backup");
        std::string joined;
        for (const std::string_view piece : pieces) joined += piece;
        create(path, joined);
    }

  private:
    static std::string folder_of(const std::string& path) {
        return path.substr(0, path.find_last_of('/'));
    }
    void step(const char* name) {
        steps.emplace_back(name);
        if (failing.contains(name)) {
            throw notes::FileError(std::string("injected failure of ") + name);
        }
    }
    const std::string& existing(const std::string& path) const {
        const auto file = files.find(path);
        if (file == files.end()) throw notes::FileError("No such file " + path);
        return file->second;
    }
    void create(const std::string& path, std::string_view bytes) {
        if (read_only_folders.contains(folder_of(path))) {
            throw notes::FileError("No permission to create " + path);
        }
        files[path] = bytes;
    }
};

}  // namespace vantile::test_support
