#include "notes/save_path.h"

namespace vantile::notes {

namespace {

constexpr std::string_view kExtension = ".txt";

}  // namespace

std::string join_path(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.ends_with('/')) path.push_back('/');
    path.append(name);
    return path;
}

std::string directory_label(std::string_view directory) {
    return join_path(directory, "");
}

bool names_a_file(std::string_view typed_name) {
    return !typed_name.empty() && !typed_name.ends_with('/');
}

std::string save_folder(std::string_view label, std::string_view listed_directory,
                        std::string_view typed_name) {
    if (!label.empty() || typed_name.find('/') != std::string_view::npos) return std::string(label);
    return directory_label(listed_directory);
}

std::string save_path(std::string_view label, std::string_view typed_name) {
    std::string path = typed_name.starts_with('/') ? std::string() : std::string(label);
    path.append(typed_name);
    if (!path.ends_with(kExtension)) path.append(kExtension);
    return path;
}

}  // namespace vantile::notes
