#include "notes/leftover_backups.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "i18n/notes_texts.h"
#include "notes/backup_record.h"
#include "notes/careful_save.h"
#include "notes/save_backup.h"
#include "notes/save_path.h"

namespace vantile::notes {

namespace {

// What the places of one file's backups hold. Filled in place: `backup` points into `text`.
struct Leftovers {
    std::string text;                      // the first complete backup, as read
    std::optional<BackupContents> backup;  // what it holds (pointing into `text`)
    std::vector<std::string> spent;        // removed once the question is answered, notes last
};

void look_for_leftovers(NoteFiles& files, const std::string& target, Leftovers& found) {
    std::vector<std::string> pointers;
    std::string other;
    for (const BackupPlace& place :
         backup_places(files.path_style(), files.settings_folder(), target)) {
        if (place.pointer) pointers.push_back(*place.pointer);
        if (!files.exists(place.backup)) continue;
        // The first complete backup is kept as read; later ones are only looked at.
        std::string& text = found.backup ? other : found.text;
        try {
            text = files.read(place.backup);
        } catch (const FileError&) {
            continue;
        }
        std::optional<BackupContents> backup = read_backup(text);
        // The name of a backup beside its file says whose it is, also after the folder was
        // moved or renamed; one in the settings folder must name the file itself.
        if (backup && !place.pointer && backup->target != target) continue;
        found.spent.push_back(place.backup);
        if (backup && &text == &found.text) found.backup = std::move(backup);
    }
    found.spent.insert(found.spent.end(), pointers.begin(), pointers.end());
}

YesNoQuestion put_back_question(const shared::ProgramState& program, const std::string& target) {
    const auto language = i18n::language_of(program.lingua).value_or(i18n::Language::italian);
    return {
        .text = std::string(i18n::kLeftoverBackup.in(language)) + "\r\n" + target + "\r\n" +
                std::string(i18n::kPutBackQuestion.in(language)),
        .yes = std::string(i18n::kYes.in(language)),
        .no = std::string(i18n::kNo.in(language)),
    };
}

bool is_settings_backup_name(const std::string& name) {
    return name.starts_with(kSettingsNamePrefix) &&
           (name.ends_with(kBackupSuffix) || name.ends_with(kPointerSuffix));
}

// The files that the backups and notes in the settings folder belong to, in byte order.
// Incomplete ones are removed: their writing was cut off before their file was touched.
std::vector<std::string> files_with_leftovers(NoteFiles& files) {
    const std::string folder = files.settings_folder();
    std::vector<std::string> targets;
    const auto entries = files.list(folder);
    if (!entries) return targets;
    for (const DirectoryEntry& entry : *entries) {
        if (entry.is_directory || !is_settings_backup_name(entry.name)) continue;
        const std::string path = join_path(files.path_style(), folder, entry.name);
        std::string text;
        try {
            text = files.read(path);
        } catch (const FileError&) {
            continue;
        }
        if (const std::optional<BackupContents> backup = read_backup(text)) {
            targets.push_back(backup->target);
        } else {
            files.remove(path);
        }
    }
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    return targets;
}

}  // namespace

void offer_leftover_backup(NoteFiles& files, NotesWindows& windows,
                           const shared::ProgramState& program, const std::string& path) {
    if (path.empty()) return;
    std::string target;
    Leftovers leftovers;
    // A backup is as large as its file: reading and checking it runs beside the windows.
    windows.run_beside_windows([&] {
        target = files.resolve(path);
        look_for_leftovers(files, target, leftovers);
    });
    if (leftovers.backup && windows.ask_yes_no(put_back_question(program, target))) {
        windows.run_beside_windows(
            [&] { put_back_old_text(files, target, leftovers.backup->old_bytes); });
    }
    for (const std::string& spent : leftovers.spent) files.remove(spent);
}

void offer_leftover_backups(NoteFiles& files, NotesWindows& windows,
                            const shared::ProgramState& program) {
    std::vector<std::string> targets;
    windows.run_beside_windows([&] { targets = files_with_leftovers(files); });
    for (const std::string& target : targets) {
        try {
            offer_leftover_backup(files, windows, program, target);
        } catch (const std::exception&) {
            windows.show_error_window();
        }
    }
}

}  // namespace vantile::notes
