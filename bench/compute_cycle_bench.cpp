#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "bench/loaded_converter.h"
#include "quantities/catalogue.h"
#include "quantities/compiled_table.h"
#include "quantities/quantity.h"

// One compute cycle of each category, display formatting included: the value is converted
// from the first unit of the list to the second, and both displays are written. Beside it, the
// two parts that belong to the quantity tables: the conversion alone, and parsing every cell of
// every table, which happens a row at a time, on the row's first conversion.
namespace {

using vantile::quantities::Category;

void BM_ComputeCycle(benchmark::State& state) {
    const int category_index = static_cast<int>(state.range(0));
    vantile::bench::ConverterWindow window;
    window.choose(category_index, 0, 1);
    const bool numbers = category_index == vantile::quantities::index_of(
                                               vantile::quantities::CategoryId::number_systems);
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

// The quantity routine of the cycle above, by the Italian names of the first two units.
void BM_QuantityConversion(benchmark::State& state) {
    const Category& category = vantile::quantities::category(static_cast<int>(state.range(0)));
    const std::string_view from = category.units[0].names[0];
    const std::string_view to = category.units[1].names[0];
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::optional<double> result = vantile::quantities::convert(category, from, to, value);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(std::string(from) + " -> " + std::string(to));
}
BENCHMARK(BM_QuantityConversion)->DenseRange(1, vantile::quantities::kCategoryCount - 1);

void BM_CompileEveryTable(benchmark::State& state) {
    for (auto _ : state) {
        for (const Category& category : vantile::quantities::categories()) {
            if (category.table == nullptr) continue;
            // A row is compiled on its first conversion: one conversion per row compiles all.
            const vantile::quantities::CompiledTable compiled(*category.table);
            for (std::size_t from = 0; from < category.table->size; ++from) {
                benchmark::DoNotOptimize(compiled.convert(from, 0, 1.0));
            }
        }
    }
}
BENCHMARK(BM_CompileEveryTable);

}  // namespace
