/*
 * Times general_number_text and format_pattern on a fixed list of doubles that mixes whole,
 * fractional, negative, huge and subnormal values. Each iteration formats the next value in the
 * list.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "runtime/general_number_text.h"
#include "runtime/pattern_format.h"

// The general number text and the pattern formatting of the displays over values of every kind:
// whole, with decimals, large, tiny, negative.
namespace {

const std::vector<double> kValues = {
    0.0,   1.0,   1234.5678, -40.0, 0.009999999776482582, 1e-7, 6.02e23, 123456789012345.6,
    2.675, 1e300, 4.9e-324,  0.1,   -98765.4321};

// The index wraps modulo the list size, so the thirteen values repeat in turn. DoNotOptimize keeps
// each result from being discarded as unused.
void BM_GeneralNumberText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vantile::runtime::general_number_text(kValues[i]));
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(BM_GeneralNumberText);

void BM_FormatPattern(benchmark::State& state, const std::string& pattern) {
    // Built once, outside the timed loop, so that only the formatting is measured.
    const vantile::runtime::Separators separators{".", ","};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vantile::runtime::format_pattern(kValues[i], pattern, separators));
        i = (i + 1) % kValues.size();
    }
}
// BENCHMARK_CAPTURE registers one run per pattern, passing the string as `pattern`.
BENCHMARK_CAPTURE(BM_FormatPattern, fixed_2_decimals, "#,##0.00;-#,##0.00;#,##0.00");
BENCHMARK_CAPTURE(BM_FormatPattern, fixed_9_decimals,
                  "#,##0.000000000;-#,##0.000000000;#,##0.000000000");
BENCHMARK_CAPTURE(BM_FormatPattern, scientific, "0.00E+00;-0.00E+00;0.00E-00");
BENCHMARK_CAPTURE(BM_FormatPattern, keyed, "#,###.");

}  // namespace
