#include "cli/unit_listing.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/category_names.h"
#include "cli/result_text.h"
#include "quantities/exact_fraction.h"
#include "quantities/typed_names.h"

namespace vantile::cli {

std::string unit_line(const quantities::Unit& unit, const quantities::Category& category,
                      i18n::Language language) {
    std::string line(unit.name(language));
    const CategoryWords& words = category_words(category);
    if (!unit.symbols.empty() || !words.definition_unit.empty()) {
        line += '\t';
        std::string_view rest = unit.symbols;
        while (!rest.empty()) {
            const auto bar = rest.find('|');
            line += rest.substr(0, bar);
            if (bar == std::string_view::npos) break;
            line += ", ";
            rest.remove_prefix(bar + 1);
        }
    }
    if (words.definition_unit.empty()) return line;
    line += '\t';
    line += unit.physical.source;
    if (unit.physical.offset.numerator == 0) {
        using quantities::Fraction;
        const double size =
            (Fraction(unit.physical.scale) / Fraction(words.definition_unit_size)).nearest_double();
        line += " = " + plain_number_text(size) + ' ';
        line += words.definition_unit;
    }
    return line;
}

void write_typed_names(const quantities::Category& category, std::ostream& out) {
    std::vector<std::string_view> written;
    for (const quantities::Unit& unit : category.units) {
        for (const quantities::TypedName& name : quantities::typed_names(unit)) {
            if (std::find(written.begin(), written.end(), name.text) != written.end()) continue;
            written.push_back(name.text);
            out << name.text << '\n';
        }
    }
}

}  // namespace vantile::cli
