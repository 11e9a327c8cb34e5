#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "runtime/numeric_value.h"

// The numeric value of any text. Texts that are a plain decimal number from start to end must
// read exactly as the C library reads them (correctly rounded; zero always positive).
namespace {

bool is_plain_decimal(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = vantile::runtime::numeric_value(text);
    vantile::fuzz::require(!std::isnan(value), "a number");
    vantile::fuzz::require(value != 0 || !std::signbit(value), "zero is positive");

    if (is_plain_decimal(text)) {
        const std::string copy(text);
        double expected = std::strtod(copy.c_str(), nullptr);
        if (expected == 0) expected = 0;
        vantile::fuzz::require(value == expected, "read as the C library reads it");
    }
    return 0;
}
