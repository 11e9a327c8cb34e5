#include <benchmark/benchmark.h>

#include "bench/converter_window.h"
#include "quantities/catalogue.h"

// One compute cycle of each category, display formatting included: the value is converted
// from the first unit of the list to the second, and both displays are written.
namespace {

void BM_ComputeCycle(benchmark::State& state) {
    const int category_index = static_cast<int>(state.range(0));
    vantile::bench::ConverterWindow window;
    window.choose(category_index, 0, 1);
    const bool numbers = category_index + 1 == vantile::quantities::kNumberSystems;
    // Decimal to hexadecimal for the number systems, a value with decimals elsewhere.
    const double value = numbers ? 3735928559.0 : 1234.5678;
    for (auto _ : state) {
        window.model.set_valore_da(value);
        window.model.click_calcola();
        benchmark::DoNotOptimize(window.model.num_a().data());
    }
    state.SetLabel(window.model.mis1().text + " -> " + window.model.mis2().text);
}
BENCHMARK(BM_ComputeCycle)->DenseRange(0, vantile::quantities::kCategoryCount - 1);

}  // namespace
