#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

// The floor of the number texts: std::to_chars over the same values as number_text_bench, with
// 15 significant digits as the general number text has, and with the fixed pattern's 2
// decimals, each into a string as the formatting returns it.
namespace {

const std::vector<double> kValues = {
    0.0,   1.0,   1234.5678, -40.0, 0.009999999776482582, 1e-7, 6.02e23, 123456789012345.6,
    2.675, 1e300, 4.9e-324,  0.1,   -98765.4321};

void BM_ToChars(benchmark::State& state, std::chars_format format, int precision) {
    std::size_t i = 0;
    for (auto _ : state) {
        char text[400];
        char* const end =
            std::to_chars(text, text + sizeof text, kValues[i], format, precision).ptr;
        benchmark::DoNotOptimize(std::string(text, end));
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK_CAPTURE(BM_ToChars, general_15_digits, std::chars_format::general, 15);
BENCHMARK_CAPTURE(BM_ToChars, fixed_2_decimals, std::chars_format::fixed, 2);

}  // namespace
