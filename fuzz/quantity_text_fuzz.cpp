#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "quantities/quantity_text.h"
#include "quantities/typed_names.h"

// The quantity grammar on any text, with "." and with "," as the locale's separator: it ends,
// and what it gives is either a reason and the byte it points at, or parts that lie in order
// within the text, each with a unit's name and a fraction with something below.
namespace {

bool lies_within(std::string_view part, std::string_view text) {
    return part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size();
}

void check(std::string_view text, std::string_view separator) {
    const auto read = vantile::quantities::parse_quantity(text, separator);
    if (read.problem != vantile::quantities::QuantityProblem::none) {
        vantile::fuzz::require(read.parts.empty(), "a refused text has no parts");
        vantile::fuzz::require(read.problem_at <= text.size(), "the problem points into the text");
        return;
    }
    vantile::fuzz::require(!read.parts.empty(), "a quantity has a part");
    const char* previous = text.data();
    for (const auto& part : read.parts) {
        vantile::fuzz::require(lies_within(part.unit, text) && part.unit.data() >= previous,
                               "the parts lie in order within the text");
        vantile::fuzz::require(part.decimal.empty() || lies_within(part.decimal, text),
                               "a decimal lies within the text");
        vantile::fuzz::require(vantile::quantities::is_typed_name(part.unit), "a unit's name");
        vantile::fuzz::require(part.denominator > 0 && part.numerator >= 0,
                               "a fraction has something below");
        previous = part.unit.data() + part.unit.size();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text, ".");
    check(text, ",");
    return 0;
}
