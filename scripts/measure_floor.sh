#!/usr/bin/env bash
# Measures vantile-cli and the number texts against what their work itself costs on this
# machine, in one run: each program and its floor alternate, ROUNDS times (default 5), and the
# medians are compared. Prints the load average before and after, since the figures move with it.
#   batch      convert --batch over 10^6 lines against batch_floor (std::from_chars, a product,
#              std::to_chars, nothing looked up), wall time
#   bad line   the cost of a bad line against a good one: a batch of bad lines only (three kinds
#              of fault in turn) against the clean one, CPU time per line (the difference of two
#              batches' times, as a mixed batch would need, drowns in the noise of a loaded machine)
#   texts      general_number_text and the 2-decimal pattern against std::to_chars of the same
#              values (bench/floor/format_floor_bench.cpp), CPU time
#   cycle      the window's compute cycle in every category (converter_bench), CPU time
#   one-shot   one vantile-cli convert against /bin/true, 100 processes each, wall and CPU time
#   notes key  with --notes: a key typed inside a 2 MB line of the notes window against one typed
#              after it (notes_window_bench, offscreen); builds the Qt program in Release first
# Builds the "bench" preset's programs into build/floor (or $VANTILE_FLOOR_BUILD) first.
# usage: scripts/measure_floor.sh [--notes] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/measure_floor.sh [--notes] [ROUNDS]" >&2; exit 2; }
notes=OFF
if [[ ${1:-} == --notes ]]; then
    notes=ON
    shift
fi
rounds=${1:-5}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || usage
build=${VANTILE_FLOOR_BUILD:-build/floor}
targets=(vantile-cli batch_floor number_text_bench format_floor_bench converter_bench)
[[ $notes == ON ]] && targets+=(notes_window_bench)
cmake --preset bench -B "$build" -DVANTILE_BUILD_GUI=$notes >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null
cli=$build/cli/vantile-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lines=1000000
awk -v n=$lines 'BEGIN { for (i = 0; i < n; i++) printf "1\t%d.%d\tft\tcm\n", i % 1000, i % 7 }' \
    >"$work/clean"
# Bad lines of three kinds in turn: a unit of another category, a malformed number, an unknown
# unit name.
awk -v n=$lines 'BEGIN { for (i = 0; i < n; i++) {
    if (i % 3 == 0) printf "1\t%d\tft\tkg\n", i % 1000
    else if (i % 3 == 1) printf "1\t%dx\tft\tcm\n", i % 1000
    else printf "1\t%d\tfoot%d\tcm\n", i % 1000, i % 50 } }' >"$work/bad"

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# Seconds of wall time, then of CPU time (user + system), of a command.
timed() {
    local TIMEFORMAT='%3R %3U %3S'
    { time "$@" >/dev/null 2>&1 || true; } 2>&1 | awk '{ print $1, $2 + $3 }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The CPU time in ns of one benchmark of a Google Benchmark program.
cpu_ns() {
    "$1" --benchmark_filter="$2" --benchmark_format=csv 2>/dev/null |
        awk -F, -v name="\"$2\"" '$1 == name { print ($5 == "us") ? $4 * 1000 : $4 }'
}

one_hundred() {
    for _ in $(seq 100); do "$@"; done
}

: >"$work/results"
for round in $(seq "$rounds"); do
    echo "batch_cli $(timed "$cli" convert --batch <"$work/clean")" >>"$work/results"
    echo "batch_floor $(timed "$build/bench/batch_floor" <"$work/clean")" >>"$work/results"
    echo "batch_bad $(timed "$cli" convert --batch <"$work/bad")" >>"$work/results"
    echo "general $(cpu_ns "$build/bench/number_text_bench" BM_GeneralNumberText)" >>"$work/results"
    echo "general_floor $(cpu_ns "$build/bench/format_floor_bench" BM_ToChars/general_15_digits)" >>"$work/results"
    echo "fixed2 $(cpu_ns "$build/bench/number_text_bench" BM_FormatPattern/fixed_2_decimals)" >>"$work/results"
    echo "fixed2_floor $(cpu_ns "$build/bench/format_floor_bench" BM_ToChars/fixed_2_decimals)" >>"$work/results"
    echo "oneshot $(timed one_hundred "$cli" convert 5 ft cm)" >>"$work/results"
    echo "oneshot_floor $(timed one_hundred /bin/true)" >>"$work/results"
done
"$build/bench/converter_bench" --benchmark_filter=BM_ComputeCycle --benchmark_format=csv \
    2>/dev/null | awk -F, '/BM_ComputeCycle/ { gsub(/"/, "", $1); print "cycle", $1, $4 }' >"$work/cycle"

# The median of column `column` (2: wall or the benchmark's figure, 3: CPU) of a result.
m() { awk -v key="$1" -v column="${2:-2}" '$1 == key { print $column }' "$work/results" | median; }

awk -v cli="$(m batch_cli)" -v floor="$(m batch_floor)" -v n=$lines 'BEGIN {
    printf "batch, 10^6 clean lines: %.2f M lines/s, floor %.2f M lines/s: %.2fx\n",
           n / cli / 1e6, n / floor / 1e6, cli / floor }'
awk -v clean="$(m batch_cli 3)" -v bad="$(m batch_bad 3)" -v n=$lines 'BEGIN {
    good = clean / n; badline = bad / n;
    printf "bad line: %.0f ns CPU, good line %.0f ns: %.2fx\n", badline * 1e9, good * 1e9,
           badline / good }'
awk -v text="$(m general)" -v floor="$(m general_floor)" 'BEGIN {
    printf "general_number_text: %.0f ns, to_chars 15 digits %.0f ns: %.2fx\n", text, floor, text / floor }'
awk -v text="$(m fixed2)" -v floor="$(m fixed2_floor)" 'BEGIN {
    printf "2-decimal pattern: %.0f ns, to_chars fixed 2 %.0f ns: %.2fx\n", text, floor, text / floor }'
awk '{ printf "compute cycle %s: %.0f ns CPU\n", $2, $3 }' "$work/cycle"
awk -v wall="$(m oneshot)" -v floor="$(m oneshot_floor)" -v cpu="$(m oneshot 3)" \
    -v floor_cpu="$(m oneshot_floor 3)" 'BEGIN {
    printf "one vantile-cli convert: %.2f ms, /bin/true %.2f ms: %.2fx wall, %.2fx CPU\n",
           wall * 10, floor * 10, wall / floor, (floor_cpu > 0 ? cpu / floor_cpu : 0) }'
if [[ $notes == ON ]]; then
    "$build/bench/notes_window_bench" --benchmark_filter=BM_KeyAfterALongLine \
        --benchmark_format=csv 2>/dev/null |
        awk -F, '/BM_KeyAfterALongLine/ { gsub(/"/, "", $1); key[$1] = $3 } END {
            inside = key["BM_KeyAfterALongLine/1/iterations:10/manual_time"];
            after = key["BM_KeyAfterALongLine/0/iterations:10/manual_time"];
            printf "notes key inside a 2 MB line: %.1f ms, after it %.1f ms: %.0fx\n",
                   inside, after, (after > 0 ? inside / after : 0) }'
fi
echo "rounds: $rounds, alternating; medians"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
