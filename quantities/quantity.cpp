/*
 * Converts values between the units of a category, by name or by table position, through one
 * compiled table per category; all tables are built together on first use and shared by every
 * later call. The named routines forward to convert with fixed category numbers, and
 * physical_value_in converts exactly between physical definitions.
 */
#include "quantities/quantity.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "quantities/compiled_table.h"
#include "quantities/exact_fraction.h"

namespace vantile::quantities {

namespace {

// The tables of all categories, by category number; each row is parsed on its first
// conversion. Built in place: a compiled table is not movable.
struct CompiledTables {
    // Slot number - 1 holds category number; a category without a table leaves its slot empty.
    CompiledTables() {
        for (const Category& each : categories()) {
            if (each.table != nullptr) by_number[each.number - 1].emplace(*each.table);
        }
    }

    std::array<std::optional<CompiledTable>, kCategoryCount> by_number;
};

const CompiledTable& compiled_table(const Category& category) {
    // A function-local static, built once on the first call, with initialisation the language
    // makes thread-safe.
    static const CompiledTables tables;
    // at() throws std::out_of_range for number 0 or one above kCategoryCount.
    const auto& compiled = tables.by_number.at(static_cast<std::size_t>(category.number - 1));
    // A copy of a catalogue category points at the same table and passes; a category with a table
    // of its own, or whose slot is empty, throws.
    if (!compiled || &compiled->source() != category.table) {
        throw std::invalid_argument("not a category of the catalogue: " +
                                    std::string(category.routine));
    }
    return *compiled;
}

}  // namespace

Fraction physical_value_in(const Fraction& value, const PhysicalValue& source,
                           const PhysicalValue& target) {
    // Shifts by the source offset, scales into the source's base, then out of the target's, and
    // removes the target offset, all without rounding: value 3, source offset 0 and scale 2,
    // target scale 4 and offset 1 give (3 + 0) * 2 / 4 - 1 = 1/2.
    return (value + Fraction(source.offset)) * Fraction(source.scale) / Fraction(target.scale) -
           Fraction(target.offset);
}

std::optional<double> convert(const Category& category, std::string_view from, std::string_view to,
                              double value) {
    // Checked before any name lookup, so a table-less category gives nothing even for valid names.
    if (category.table == nullptr) return std::nullopt;
    // The target is looked for only once the source is known, as the routines always did.
    const auto source = category.find(from);
    if (!source) return std::nullopt;
    const auto target = category.find(to);
    if (!target) return std::nullopt;
    return compiled_table(category).convert(*source, *target, value);
}

std::optional<double> convert_at(const Category& category, std::size_t from, std::size_t to,
                                 double value) {
    if (category.table == nullptr) return std::nullopt;
    // The positions are not checked here; the caller must keep both below the unit count.
    return compiled_table(category).convert(from, to, value);
}

namespace {
std::optional<double> convert_in(int number, std::string_view from, std::string_view to,
                                 double value) {
    return convert(category(number), from, to, value);
}
}  // namespace

// Each routine fixes its category number, 1 to 11 in the header's order.
std::optional<double> lunghezza(std::string_view f, std::string_view t, double v) {
    return convert_in(1, f, t, v);
}
std::optional<double> area(std::string_view f, std::string_view t, double v) {
    return convert_in(2, f, t, v);
}
std::optional<double> volume(std::string_view f, std::string_view t, double v) {
    return convert_in(3, f, t, v);
}
std::optional<double> liquidi(std::string_view f, std::string_view t, double v) {
    return convert_in(4, f, t, v);
}
std::optional<double> aridi(std::string_view f, std::string_view t, double v) {
    return convert_in(5, f, t, v);
}
std::optional<double> peso(std::string_view f, std::string_view t, double v) {
    return convert_in(6, f, t, v);
}
std::optional<double> velocita(std::string_view f, std::string_view t, double v) {
    return convert_in(7, f, t, v);
}
std::optional<double> temperatura(std::string_view f, std::string_view t, double v) {
    return convert_in(8, f, t, v);
}
std::optional<double> lavoro(std::string_view f, std::string_view t, double v) {
    return convert_in(9, f, t, v);
}
std::optional<double> potenza(std::string_view f, std::string_view t, double v) {
    return convert_in(10, f, t, v);
}
std::optional<double> pressione(std::string_view f, std::string_view t, double v) {
    return convert_in(11, f, t, v);
}

}  // namespace vantile::quantities
