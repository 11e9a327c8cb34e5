#include <benchmark/benchmark.h>

#include "bench/loaded_converter.h"
#include "quantities/catalogue.h"

// Keying a 15-digit number with its decimal point on the keypad, key by key, from a cleared
// display; every key press formats the input display again.
namespace {

void BM_KeyEntryOf15Digits(benchmark::State& state) {
    constexpr int kDigits[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5};
    constexpr int kDigitsBeforeComma = 10;
    vantile::bench::ConverterWindow window;
    window.choose(vantile::quantities::index_of(vantile::quantities::CategoryId::length), 0, 1);
    for (auto _ : state) {
        window.model.click_clx();
        for (int i = 0; i < 15; ++i) {
            if (i == kDigitsBeforeComma) {
                window.model.click_command1(vantile::core::ConverterModel::kCommaKey);
            }
            window.model.click_command1(kDigits[i]);
        }
        benchmark::DoNotOptimize(window.model.num_da().data());
    }
}
BENCHMARK(BM_KeyEntryOf15Digits);

}  // namespace
