#include "quantities/typed_names.h"

#include <algorithm>
#include <array>
#include <unordered_map>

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

bool is_space(char c) {
    return c == ' ' || c == '\t';
}

// Whose name a folded name is, in one category.
using NameIndex = std::unordered_map<std::string, TypedUnit>;

NameIndex index_of(const Category& category) {
    NameIndex index;
    for (std::size_t position = 0; position < category.unit_count(); ++position) {
        for (const TypedName& name : typed_names(category.units[position])) {
            index.emplace(fold_name(name.text), TypedUnit{position, name.times});
        }
    }
    return index;
}

const NameIndex& index_for(const Category& category) {
    static const std::array<NameIndex, kCategoryCount> indexes = [] {
        std::array<NameIndex, kCategoryCount> all;
        for (const Category& each : categories()) all[each.number - 1] = index_of(each);
        return all;
    }();
    return indexes.at(static_cast<std::size_t>(category.number - 1));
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
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (is_space(c)) {
            if (!folded.empty() && folded.back() != ' ') folded.push_back(' ');
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            folded.push_back(static_cast<char>(c - 'A' + 'a'));
            continue;
        }
        const auto lead = static_cast<unsigned char>(c);
        if (lead == kLatinLead && i + 1 < name.size()) {
            const auto trail = static_cast<unsigned char>(name[i + 1]);
            const std::size_t slot = trail - 0x80u;
            if (slot < kLatinBaseLetters.size() && kLatinBaseLetters[slot] != ' ') {
                const char base = kLatinBaseLetters[slot];
                folded.push_back(base);
                if (trail == 0x9F) folded.push_back('s');  // ß
                ++i;
                continue;
            }
        }
        folded.push_back(c);
    }
    if (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

std::vector<TypedName> typed_names(const Unit& unit) {
    std::vector<TypedName> names;
    for (std::string_view name : unit.names) names.push_back({name});
    std::string_view rest = unit.symbols;
    while (!rest.empty()) {
        const auto bar = rest.find('|');
        std::string_view entry = rest.substr(0, bar);
        rest.remove_prefix(bar == std::string_view::npos ? rest.size() : bar + 1);
        TypedName name{entry};
        if (const auto equals = entry.find('='); equals != std::string_view::npos) {
            name.text = entry.substr(0, equals);
            const std::string_view times = entry.substr(equals + 1);
            name.times = exact_decimal(times).value_or(Ratio{0, 1});
        }
        names.push_back(name);
    }
    return names;
}

std::optional<TypedUnit> find_typed(const Category& category, std::string_view name) {
    const NameIndex& index = index_for(category);
    const auto found = index.find(fold_name(name));
    if (found == index.end()) return std::nullopt;
    return found->second;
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
    };
    std::vector<Candidate> near;
    for (const Category& category : categories) {
        for (const Unit& unit : category.units) {
            for (const TypedName& typed : typed_names(unit)) {
                const std::string candidate = fold_name(typed.text);
                if (length_difference(folded, candidate) > kMostEdits) continue;
                const std::size_t distance = edit_distance(folded, candidate);
                if (distance <= kMostEdits && distance < folded.size()) {
                    near.push_back({distance, typed.text});
                }
            }
        }
    }
    std::stable_sort(near.begin(), near.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance < b.distance;
    });
    std::vector<std::string_view> texts;
    for (const Candidate& candidate : near) {
        if (texts.size() == kMostSuggestions) break;
        if (std::find(texts.begin(), texts.end(), candidate.text) == texts.end()) {
            texts.push_back(candidate.text);
        }
    }
    return texts;
}

}  // namespace vantile::quantities
