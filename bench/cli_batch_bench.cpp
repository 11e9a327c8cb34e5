#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/convert_command.h"

// vantile-cli convert --batch over one million lines (target: under 2 s), in memory: typed
// names and list names of several categories, a number-system line, a CRLF line end and a bad
// line among them, the results written to a stream that drops them; then the same with every
// tenth line bad.
namespace {

constexpr std::string_view kLines[] = {
    "1\t5\tft\tcm\n",     "7\t100\tkm/h\tmph\n", "8\t350\t°F\t°C\r\n",
    "11\t12\tpsi\tbar\n", "12\tff\thex\tdec\n",  "1\t1.5\tMetro\tCentimetro\n",
    "6\t2.25\tlb\tkg\n",  "10\t60\tW\tkcal/h\n", "4\t3\tgal\tl\n",
    "12\t12\tbin\tdec\n",
};

// Accepts and drops everything written to it.
class NullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Lines without a result, of the usual kinds: a unit the category lacks, a malformed number,
// too few fields, a digit outside the number system.
constexpr std::string_view kBadLines[] = {
    "1\t5\tft\tkg\n",
    "7\t1O0\tkm/h\tmph\n",
    "8\t350\t°F\n",
    "12\t12\tbin\tdec\n",
};

// `lines` lines, every tenth one bad when `bad_lines` is set.
std::string batch_input(std::size_t lines, bool bad_lines) {
    std::string input;
    for (std::size_t i = 0; i < lines; ++i) {
        input += bad_lines && i % 10 == 9 ? kBadLines[(i / 10) % std::size(kBadLines)]
                                          : kLines[i % std::size(kLines)];
    }
    return input;
}

void BM_ConvertBatch(benchmark::State& state, bool bad_lines) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const std::string input = batch_input(lines, bad_lines);
    const std::vector<std::string_view> arguments{"--batch"};
    NullBuffer dropped;
    std::ostream out(&dropped);
    std::ostream err(&dropped);
    for (auto _ : state) {
        std::istringstream in(input);
        benchmark::DoNotOptimize(vantile::cli::run_convert(arguments, in, out, err));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_ConvertBatch, clean, false)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ConvertBatch, tenth_bad, true)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
