/*
 * Builds the paths of the open and save dialogs from a directory, a label and a typed name,
 * following a PathStyle's separators and drive letters. For a save, save_folder picks the folder
 * first; save_path then puts it before the typed name and adds the extension.
 */
#include "notes/save_path.h"

namespace vantile::notes {

namespace {

constexpr std::string_view kExtension = ".txt";

bool is_separator(const PathStyle& style, char c) {
    return style.separators.find(c) != std::string_view::npos;
}

bool starts_with_drive(std::string_view path) {
    // path[0] is read only when the text is not empty; a single character such as "C" then fails
    // the size check before path[1] is read.
    const auto letter = static_cast<unsigned char>(path.empty() ? '\0' : path[0]);
    return path.size() >= 2 && path[1] == ':' &&
           ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'));
}

}  // namespace

std::string join_path(const PathStyle& style, std::string_view directory, std::string_view name) {
    std::string path(directory);
    // An empty directory still gets a separator: with a '/' style, "" and "a" join to "/a".
    if (path.empty() || !is_separator(style, path.back())) path.push_back(style.separator);
    path.append(name);
    return path;
}

std::string directory_label(const PathStyle& style, std::string_view directory) {
    return join_path(style, directory, "");
}

bool is_full_path(const PathStyle& style, std::string_view typed_name) {
    if (!typed_name.empty() && is_separator(style, typed_name.front())) return true;
    return style.drive_letters && starts_with_drive(typed_name);
}

bool names_a_file(const PathStyle& style, std::string_view typed_name) {
    return !typed_name.empty() && !is_separator(style, typed_name.back());
}

std::string save_folder(const PathStyle& style, std::string_view label,
                        std::string_view listed_directory, std::string_view typed_name) {
    // With a '/' style and an empty label, "notes/a" has a folder part and keeps the empty label,
    // so it is saved relative to the current directory; a plain "a" goes to the listed directory.
    const bool has_folder = typed_name.find_first_of(style.separators) != std::string_view::npos ||
                            is_full_path(style, typed_name);
    if (!label.empty() || has_folder) return std::string(label);
    return directory_label(style, listed_directory);
}

std::string save_path(const PathStyle& style, std::string_view label, std::string_view typed_name) {
    std::string path = is_full_path(style, typed_name) ? std::string() : std::string(label);
    path.append(typed_name);
    if (!path.ends_with(kExtension)) path.append(kExtension);
    return path;
}

}  // namespace vantile::notes
