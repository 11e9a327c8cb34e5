#pragma once

#include <array>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vantile::platform {

// The sound files that the program plays from the settings directory and ships
// in its data folder ("<data>/sounds").
inline constexpr std::array<std::string_view, 3> kSoundFiles{"tasto.wav", "yes.wav", "ahi.wav"};

struct DefaultSoundResult {
    enum class Outcome {
        copied,   // the file was absent and is now the shipped one
        present,  // something of that name was there already and was left alone
        failed,   // the file could not be put in place; `error` says why
    };

    std::string file_name;
    Outcome outcome;
    std::error_code error;  // set for `failed` only
};

// First start: copies each of kSoundFiles from `source_directory` into `settings_directory` when
// nothing of that name is there. An existing entry — a file (the user's own sound), a directory,
// a symbolic link, even a dangling one — is never replaced.
//
// Each file is written as a new file beside its target that no listing shows until it is
// complete (new_file.h), flushed to disk, and then given its name without replacing an existing
// entry, so the name never shows a half-copied file and a file that appears meanwhile is kept.
//
// Failures are returned, one result per file in kSoundFiles order, and never thrown: a missing
// or unreadable source, an empty `source_directory`, or a settings directory that is missing or
// not writable fails that file only. The program ignores them (a missing sound is silent), tests
// read them.
std::vector<DefaultSoundResult> install_default_sounds(std::string_view source_directory,
                                                       std::string_view settings_directory);

}  // namespace vantile::platform
