/*
 * Maps the text a user gives for a category to its number, and a category back to its command-line
 * words. A text that is wholly an integer is taken as a number; any other text is folded and
 * compared with each entry's bar-separated names in table order, and the first match wins.
 * category_words indexes the same table by number minus one.
 */
#include "cli/category_names.h"

#include <array>
#include <charconv>
#include <string>

#include "quantities/typed_names.h"

namespace vantile::cli {
namespace {

using quantities::operator""_exact;

// Entries must stay in number order, 1 first, because category_words finds entry k at index k − 1.
constexpr std::array<CategoryWords, quantities::kCategoryCount> kCategoryWords{{
    {1, "lunghezza|length|Länge", "m", 1_exact},
    {2, "area|Fläche|superficie", "m²", 1_exact},
    {3, "volume|Volumen", "m³", 1_exact},
    {4, "liquidi|liquid capacity|liquid|capacità liquidi|Flüssigkeiten|Hohlmaße flüssig", "l",
     1_exact},
    {5, "aridi|dry capacity|dry|capacità aridi|Trockenmaße|Hohlmaße trocken", "l", 1_exact},
    {6, "peso|weight|mass|massa|Gewicht|Masse", "g", 1_exact},
    {7, "velocità|speed|velocity|Geschwindigkeit", "km/h", 1_exact / 3.6_exact},
    {8, "temperatura|temperature|Temperatur", "K", 1_exact},
    {9, "lavoro|work|energy|energia|Arbeit|Energie", "J", 1_exact},
    {10, "potenza|power|Leistung", "W", 1_exact},
    {11, "pressione|pressure|Druck", "Pa", 1_exact},
    {12, "numeri|number systems|numbers|sistemi numerici|Zahlensysteme|Zahlen", "", 1_exact},
}};

// Each piece between bars is folded before it is compared. The last piece has no bar after it, so
// it is checked before returning false.
bool has_name(std::string_view names, std::string_view folded) {
    while (true) {
        const auto bar = names.find('|');
        if (quantities::fold_name(names.substr(0, bar)) == folded) return true;
        if (bar == std::string_view::npos) return false;
        names.remove_prefix(bar + 1);
    }
}

}  // namespace

std::optional<int> category_named(std::string_view text) {
    int number = 0;
    // The whole text must be consumed: "3x" and " 3" fall through to the name lookup. "0", or a
    // number past kCategoryCount, parses and is then refused without any name lookup.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc{} && end == text.data() + text.size()) {
        if (number >= 1 && number <= quantities::kCategoryCount) return number;
        return std::nullopt;
    }
    const std::string folded = quantities::fold_name(text);
    for (const CategoryWords& words : kCategoryWords) {
        if (has_name(words.names, folded)) return words.number;
    }
    return std::nullopt;
}

const CategoryWords& category_words(const quantities::Category& category) {
    // at() throws std::out_of_range for a number outside the table.
    return kCategoryWords.at(static_cast<std::size_t>(category.number - 1));
}

}  // namespace vantile::cli
