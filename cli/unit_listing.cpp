#include "cli/unit_listing.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "quantities/typed_names.h"

namespace vantile::cli {

std::string unit_line(const quantities::Unit& unit, i18n::Language language) {
    std::string line(unit.name(language));
    if (!unit.symbols.empty()) {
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
