/*
 * Writes the text lines of the units listing: one line per category, one line per unit, and the
 * plain list of typed names. Name lists stored with "|" are rewritten with ", ". Captions come
 * from the main window's texts for the category's button. A unit's size is worked out exactly as a
 * fraction before it becomes a double. Each row of kSharedNamesNotes lets a unit of one category
 * say which category a name it shares with the other category means.
 */
#include "cli/unit_listing.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/category_names.h"
#include "cli/messages.h"
#include "cli/result_text.h"
#include "core/form_design.h"
#include "i18n/main_window_texts.h"
#include "quantities/exact_fraction.h"
#include "quantities/typed_names.h"

namespace vantile::cli {
namespace {

// What a unit's line says of the names the two capacities share.
struct SharedNamesNote {
    quantities::CategoryId listed;
    quantities::CategoryId other;
    const MessageText& note;
};
constexpr SharedNamesNote kSharedNamesNotes[] = {
    {kSharedNamesMean, kSharedNamesAlsoIn, messages::kSharedNameMeansThisUnit},
    {kSharedNamesAlsoIn, kSharedNamesMean, messages::kSharedNameMeansTheOther},
};

// Whether a name of `unit` also names a unit of `other`.
bool shares_a_name(const quantities::Unit& unit, const quantities::Category& other) {
    const auto names = quantities::typed_names(unit);
    return std::any_of(names.begin(), names.end(), [&other](const quantities::TypedName& name) {
        return quantities::find_typed(other, name.text).has_value();
    });
}

// The names of a "|"-separated list, separated by ", ".
void append_listed(std::string& line, std::string_view names) {
    // For "a|b|c" this appends "a, b, c"; an empty list appends nothing.
    while (!names.empty()) {
        const auto bar = names.find('|');
        line += names.substr(0, bar);
        if (bar == std::string_view::npos) break;
        line += ", ";
        names.remove_prefix(bar + 1);
    }
}

// A category button's caption without its access-key mark.
std::string category_caption(int number, i18n::Language language) {
    // Category numbers start at 1, while the option3 buttons are indexed from 0.
    const std::string_view control = core::design_of(core::option3(number - 1)).name;
    for (const auto& row : i18n::main_window_texts()) {
        if (row.control == control) {
            std::string caption(row.in(language));
            caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
            return caption;
        }
    }
    // When no text row matches the button, the control's own name stands as the caption.
    return std::string(control);
}

}  // namespace

std::string category_line(const quantities::Category& category, i18n::Language language) {
    std::string line =
        std::to_string(category.number) + '\t' + category_caption(category.number, language) + '\t';
    append_listed(line, category_words(category).names);
    return line;
}

std::string unit_line(const quantities::Unit& unit, const quantities::Category& category,
                      i18n::Language language) {
    std::string line(unit.name(language));
    const CategoryWords& words = category_words(category);
    // The symbols column is written, even when empty, whenever a definition follows, so the
    // definition always lands in the third column.
    if (!unit.symbols.empty() || !words.definition_unit.empty()) {
        line += '\t';
        append_listed(line, unit.symbols);
    }
    if (words.definition_unit.empty()) return line;
    line += '\t';
    line += unit.physical.source;
    // Only units with no offset get a size; for a scale of 3 over a definition-unit size of 2, the
    // exact quotient 3/2 is printed as "1.5".
    if (unit.physical.offset.numerator == 0) {
        using quantities::Fraction;
        const double size =
            (Fraction(unit.physical.scale) / Fraction(words.definition_unit_size)).nearest_double();
        line += " = " + plain_number_text(size) + ' ';
        line += words.definition_unit;
    }
    for (const SharedNamesNote& shared : kSharedNamesNotes) {
        if (category.is(shared.listed) && shares_a_name(unit, quantities::category(shared.other))) {
            line += shared.note.in(language);
        }
    }
    return line;
}

void write_typed_names(const quantities::Category& category, std::ostream& out) {
    std::vector<std::string_view> written;
    for (const quantities::Unit& unit : category.units) {
        for (const quantities::TypedName& name : quantities::typed_names(unit)) {
            // Names repeat across units and languages, and each is written once per call, so
            // listing every category can still print a name shared by two categories twice.
            if (std::find(written.begin(), written.end(), name.text) != written.end()) continue;
            written.push_back(name.text);
            out << name.text << '\n';
        }
    }
}

}  // namespace vantile::cli
