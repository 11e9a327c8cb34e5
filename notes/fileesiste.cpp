/*
 * Matches file names against "*" and "?" patterns and tests whether a path exists. Plain paths are
 * asked of NoteFiles directly. For a wildcard last part, its directory is listed and each entry is
 * matched against it.
 */
#include "notes/fileesiste.h"

#include <vector>

namespace vantile::notes {

namespace {

char fold(char c, bool ignore_case) {
    if (ignore_case && c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

}  // namespace

// Trace of "notes.TXT" against "*.txt" with ignore_case: the star records resume 0, and each
// mismatch restarts one byte later until resume 5, where ".TXT" matches ".txt" to the end.
bool matches_pattern(std::string_view name, std::string_view pattern, bool ignore_case) {
    // Greedy matching with one back-tracking point: the last "*" seen.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || fold(pattern[p], ignore_case) == fold(name[n], ignore_case))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool fileesiste(NoteFiles& files, const std::string& path) {
    const PathStyle& style = files.path_style();
    const std::size_t slash = path.find_last_of(style.separators);
    const std::string_view name = slash == std::string::npos
                                      ? std::string_view(path)
                                      : std::string_view(path).substr(slash + 1);
    // A name with no wildcard is asked of NoteFiles as a whole path.
    if (name.find_first_of("*?") == std::string_view::npos) return files.exists(path);

    // A path with no separator is searched in the current directory ".".
    std::string directory = ".";
    if (slash != std::string::npos) {
        directory = path.substr(0, slash);
        // A root keeps its separator: "/", "C:\".
        if (directory.empty() || directory.ends_with(':')) directory = path.substr(0, slash + 1);
    }
    const auto entries = files.list(directory);
    if (!entries) return false;
    for (const DirectoryEntry& entry : *entries) {
        // Here the wildcard name is matched with letter case.
        if (matches_pattern(entry.name, name, false)) return true;
    }
    return false;
}

}  // namespace vantile::notes
