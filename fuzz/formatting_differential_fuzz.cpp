/*
 * Reads one double from the first eight input bytes, then two separators, then takes every
 * remaining byte as the pattern, and aborts on the first text where the runtime and reference
 * differ.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "runtime/general_number_text.h"
#include "runtime/pattern_format.h"
#include "tests/runtime/formatting_reference/formatting_reference.h"

using vantile::fuzz::require;

// The display formatting and its reference must write the same texts for any double, any
// pattern and any separators.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantile::fuzz::FuzzInput input(data, size);
    // Missing bytes read as zero, and any bit pattern is possible, so NaN, infinities, subnormals
    // and negative zero all occur.
    const double value = input.raw_double();
    // A braced list is evaluated left to right, so the first separator always takes its length
    // byte and text first.
    const vantile::runtime::Separators separators{input.text(4), input.text(4)};
    // The pattern views the fuzzer's buffer, which stays valid through both calls.
    const std::string_view pattern = input.rest();

    require(vantile::runtime::general_number_text(value) ==
                vantile::formatting_reference::general_number_text(value),
            "general_number_text(value) == reference general_number_text(value)");
    require(vantile::runtime::format_pattern(value, pattern, separators) ==
                vantile::formatting_reference::format_pattern(value, pattern, separators),
            "format_pattern(value, pattern, separators) == reference format_pattern(...)");
    return 0;
}
