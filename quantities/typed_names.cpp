#include "quantities/typed_names.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace vantile::quantities {
namespace {

// The base letters of the two-byte UTF-8 characters U+00C0 to U+00FF, indexed by the second
// byte minus 0x80; a space keeps the character as it is (Æ, Ð, ×, Þ, ÷ ...).
constexpr std::string_view kLatinBaseLetters =
    "aaaaaa ceeeeiiii nooooo ouuuuy s"
    "aaaaaa ceeeeiiii nooooo ouuuuy y";

constexpr unsigned char kLatinLead = 0xC3;
constexpr std::size_t kMostEdits = 3;
constexpr std::size_t kMostSuggestions = 3;
constexpr std::size_t kShortestPrefix = 3;

bool is_space(char c) {
    return c == ' ' || c == '\t';
}

// Gives `take` the folded form of `name` (see fold_name) one byte at a time, until it returns
// false; returns whether it took every byte.
template <class Take>
bool fold_each(std::string_view name, Take take) {
    bool space_pending = false;
    bool any = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (is_space(c)) {
            space_pending = any;
            continue;
        }
        if (space_pending && !take(' ')) return false;
        space_pending = false;
        any = true;
        if (c >= 'A' && c <= 'Z') {
            if (!take(static_cast<char>(c - 'A' + 'a'))) return false;
            continue;
        }
        const auto lead = static_cast<unsigned char>(c);
        if (lead == kLatinLead && i + 1 < name.size()) {
            const auto trail = static_cast<unsigned char>(name[i + 1]);
            const std::size_t slot = trail - 0x80u;
            if (slot < kLatinBaseLetters.size() && kLatinBaseLetters[slot] != ' ') {
                if (!take(kLatinBaseLetters[slot])) return false;
                if (trail == 0x9F && !take('s')) return false;  // ß
                ++i;
                continue;
            }
        }
        if (!take(c)) return false;
    }
    return true;
}

// Whether `name` folds to `folded`, compared as it is folded, without building its folded text.
bool folds_to(std::string_view name, std::string_view folded) {
    std::size_t matched = 0;
    return fold_each(name,
                     [&](char c) { return matched < folded.size() && folded[matched++] == c; }) &&
           matched == folded.size();
}

// How many of the unit a name means: its "=TIMES" when it has one, else one.
Ratio times_of(std::optional<std::string_view> times) {
    return times ? exact_decimal(*times).value_or(Ratio{0, 1}) : Ratio{1, 1};
}

// Calls `visit` with each name of `unit`, its three list names and then its symbols in their
// order, and with the TIMES of a symbol written "NAME=TIMES" (read only where it is wanted),
// until it returns true; returns whether it did.
template <class Visit>
bool any_typed_name(const Unit& unit, Visit visit) {
    for (std::string_view name : unit.names) {
        if (visit(name, std::nullopt)) return true;
    }
    std::string_view rest = unit.symbols;
    while (!rest.empty()) {
        const auto bar = rest.find('|');
        const std::string_view entry = rest.substr(0, bar);
        rest.remove_prefix(bar == std::string_view::npos ? rest.size() : bar + 1);
        const auto equals = entry.find('=');
        const bool found =
            equals == std::string_view::npos
                ? visit(entry, std::nullopt)
                : visit(entry.substr(0, equals), std::optional(entry.substr(equals + 1)));
        if (found) return true;
    }
    return false;
}

// The length of the longest folded name of any unit: a name more than kMostEdits longer is
// further than kMostEdits from every name.
std::size_t longest_folded_name() {
    static const std::size_t longest = [] {
        std::size_t most = 0;
        for (const Category& category : categories()) {
            for (const Unit& unit : category.units) {
                for (const TypedName& typed : typed_names(unit)) {
                    most = std::max(most, fold_name(typed.text).size());
                }
            }
        }
        return most;
    }();
    return longest;
}

}  // namespace

std::size_t longest_typed_name() {
    static const std::size_t longest = [] {
        std::size_t most = 0;
        for (const Category& category : categories()) {
            for (const Unit& unit : category.units) {
                for (const TypedName& typed : typed_names(unit)) {
                    most = std::max(most, typed.text.size());
                }
            }
        }
        return most;
    }();
    return longest;
}

namespace {

std::size_t length_difference(std::string_view a, std::string_view b) {
    return a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
}

std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string fold_name(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    fold_each(name, [&folded](char c) {
        folded.push_back(c);
        return true;
    });
    return folded;
}

std::vector<TypedName> typed_names(const Unit& unit) {
    std::vector<TypedName> names;
    any_typed_name(unit, [&names](std::string_view text, std::optional<std::string_view> times) {
        names.push_back({text, times_of(times)});
        return false;
    });
    return names;
}

// The names are compared as they are folded, one after another: for a single lookup, which is
// what a conversion does, that costs less than building an index of every unit's names.
std::optional<TypedUnit> find_typed(const Category& category, std::string_view name) {
    const std::string folded = fold_name(name);
    for (std::size_t position = 0; position < category.unit_count(); ++position) {
        std::optional<TypedUnit> found;
        any_typed_name(category.units[position], [&](std::string_view text, auto times) {
            if (folds_to(text, folded)) found = TypedUnit{position, times_of(times)};
            return found.has_value();
        });
        if (found) return found;
    }
    return std::nullopt;
}

bool is_typed_name(std::string_view name) {
    // Built on the first call only, so that a single conversion by name never pays for it.
    static const std::unordered_set<std::string> folded_names = [] {
        std::unordered_set<std::string> all;
        for (const Category& category : categories()) {
            for (const Unit& unit : category.units) {
                for (const TypedName& typed : typed_names(unit)) all.insert(fold_name(typed.text));
            }
        }
        return all;
    }();
    return folded_names.contains(fold_name(name));
}

std::vector<std::string_view> suggestions(std::span<const Category> categories,
                                          std::string_view name) {
    const std::string folded = fold_name(name);
    // The edit distance is at least the difference in length: a name longer than every unit's
    // name by more than kMostEdits is near none, and is not compared at all, however long.
    if (folded.size() > longest_folded_name() + kMostEdits) return {};
    struct Candidate {
        std::size_t distance;
        std::string_view text;
        std::string folded;
    };
    std::vector<Candidate> near;
    for (const Category& category : categories) {
        for (const Unit& unit : category.units) {
            for (const TypedName& typed : typed_names(unit)) {
                const std::string candidate = fold_name(typed.text);
                // A name the text begins is as near as one edit, however much longer it is.
                const bool begins =
                    folded.size() >= kShortestPrefix && candidate.starts_with(folded);
                if (!begins && length_difference(folded, candidate) > kMostEdits) continue;
                const std::size_t distance = begins ? 1 : edit_distance(folded, candidate);
                if (distance <= kMostEdits && distance < folded.size()) {
                    near.push_back({distance, typed.text, candidate});
                }
            }
        }
    }
    std::stable_sort(near.begin(), near.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance < b.distance;
    });
    // Names that differ only in case or accents ("barrels", "Barrels") are one suggestion.
    std::vector<std::string_view> texts;
    std::vector<std::string_view> folded_texts;
    for (const Candidate& candidate : near) {
        if (texts.size() == kMostSuggestions) break;
        if (std::find(folded_texts.begin(), folded_texts.end(), candidate.folded) ==
            folded_texts.end()) {
            texts.push_back(candidate.text);
            folded_texts.push_back(candidate.folded);
        }
    }
    return texts;
}

}  // namespace vantile::quantities
