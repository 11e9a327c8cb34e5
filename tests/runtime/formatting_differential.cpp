#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/general_number_text.h"
#include "runtime/pattern_format.h"
#include "tests/runtime/formatting_reference/formatting_reference.h"

// Compares the display formatting with the reference formatting, character for character, over
// values of every kind and every pattern the displays use:
//   formatting_differential [VALUES [SEED]]
// Prints how many texts were compared and the first differences; exit status 1 on any.
namespace {

using vantile::runtime::Separators;

std::string fixed_pattern(int decimals) {
    const std::string section = "#,##0." + std::string(static_cast<std::size_t>(decimals), '0');
    return section + ";-" + section + ";" + section;
}

// The displays' patterns, then a few more that reach the other ways a pattern can go: more
// integer placeholders in the mantissa, optional decimals, long fractions and exponents, no
// number part at all.
std::vector<std::string> patterns() {
    std::vector<std::string> all;
    for (int decimals = 0; decimals <= 9; ++decimals) all.push_back(fixed_pattern(decimals));
    for (const char* pattern :
         {"0.00E+00;-0.00E+00;0.00E-00", "#,###.", "0.00E+0#", "0.00E-0#", "##0.0##E-000",
          "#,##0.00##", "0.00000000000000000000000000000;(0.0)", "00000000000000000000.#",
          "#.##############################E+0", "0.000000000000000e+0", "x#y;;zero", "#"}) {
        all.emplace_back(pattern);
    }
    return all;
}

const Separators kSeparators[] = {{",", "."}, {".", ","}, {"'", "."}, {"\u00a0", ","}, {"", "."}};

double from_bits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

// Values of one kind each, chosen by `kind`: any bit pattern (every exponent, subnormals, NaN,
// infinities), a decimal of few digits at any scale (2.675, 1.005e-7), a value exactly halfway
// at some decimal place or significant digit, a neighbour of a power of ten, and plain values
// of everyday magnitude.
double value_of_kind(int kind, std::mt19937_64& random) {
    std::uniform_int_distribution<int> small(0, 18);
    std::uniform_int_distribution<int> scale(-30, 30);
    switch (kind) {
        case 0:
            return from_bits(random());
        case 1: {
            const auto digits = static_cast<double>(random() % 100000);
            return digits * std::pow(10.0, scale(random));
        }
        case 2: {
            // (2j + 1) / 2^(d + 1): halfway at the d-th decimal.
            const int place = small(random);
            const auto odd = static_cast<double>(2 * (random() % (1u << 20)) + 1);
            return std::ldexp(odd, -(place + 1));
        }
        case 3: {
            // 5^p * odd * 2^(p - 1): halfway at 10^p, above the point.
            const int place = 1 + small(random) % 8;
            const auto odd = static_cast<double>(2 * (random() % 64) + 1);
            return std::ldexp(odd * std::pow(5.0, place), place - 1);
        }
        case 4: {
            const double power = std::pow(10.0, scale(random) * 10 % 310);
            const int steps = static_cast<int>(random() % 5);
            double value = power;
            for (int i = 0; i < steps; ++i) {
                value = std::nextafter(value, random() % 2 ? HUGE_VAL : 0.0);
            }
            return value;
        }
        case 5: {
            // 9.9999...5 at 15 to 17 digits: the rounding carries into a new first digit.
            return (1 - std::ldexp(1.0, -static_cast<int>(40 + random() % 13))) *
                   std::pow(10.0, scale(random));
        }
        default: {
            std::uniform_real_distribution<double> everyday(-1e6, 1e6);
            return everyday(random);
        }
    }
}
constexpr int kKinds = 7;

// Values that are easy to get wrong and are always compared.
std::vector<double> edge_values() {
    const double max = std::numeric_limits<double>::max();
    const double min_normal = std::numeric_limits<double>::min();
    const double min_subnormal = std::numeric_limits<double>::denorm_min();
    return {0.0,
            -0.0,
            min_subnormal,
            -min_subnormal,
            min_normal,
            std::nextafter(min_normal, 0),
            max,
            -max,
            HUGE_VAL,
            -HUGE_VAL,
            std::nan(""),
            0.125,
            2.675,
            2.5,
            0.5,
            1.5,
            -2.5,
            25,
            250,
            1e15,
            999999999999999.9,
            1e-5,
            0.005,
            1.005,
            9.995,
            0.045,
            1e22,
            1e23,
            123456789012345.6};
}

struct Counts {
    long long compared = 0;
    long long different = 0;
};

void compare(std::string_view what, double value, const std::string& got,
             const std::string& expected, Counts& counts) {
    ++counts.compared;
    if (got == expected) return;
    if (++counts.different <= 20) {
        std::printf("DIFFERENT %.*s %a (%.17g): \"%s\", reference \"%s\"\n",
                    static_cast<int>(what.size()), what.data(), value, value, got.c_str(),
                    expected.c_str());
    }
}

void compare_value(double value, const std::vector<std::string>& all_patterns,
                   const Separators& separators, Counts& counts) {
    compare("general", value, vantile::runtime::general_number_text(value),
            vantile::formatting_reference::general_number_text(value), counts);
    for (const std::string& pattern : all_patterns) {
        compare(pattern, value, vantile::runtime::format_pattern(value, pattern, separators),
                vantile::formatting_reference::format_pattern(value, pattern, separators), counts);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long long values = argc > 1 ? std::atoll(argv[1]) : 50000;
    const auto seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 29;
    std::mt19937_64 random(seed);
    const auto all_patterns = patterns();
    Counts counts;
    long long separator = 0;
    const auto next_separators = [&] {
        return kSeparators[separator++ % static_cast<long long>(std::size(kSeparators))];
    };
    for (const double value : edge_values()) {
        for (const Separators& separators : kSeparators) {
            compare_value(value, all_patterns, separators, counts);
            compare_value(-value, all_patterns, separators, counts);
        }
    }
    for (long long i = 0; i < values; ++i) {
        const double value = value_of_kind(static_cast<int>(i % kKinds), random);
        compare_value(i % 2 ? -value : value, all_patterns, next_separators(), counts);
    }
    std::printf("%lld values, %zu patterns: %lld texts compared, %lld different\n",
                values + static_cast<long long>(edge_values().size()), all_patterns.size(),
                counts.compared, counts.different);
    return counts.different == 0 ? 0 : 1;
}
