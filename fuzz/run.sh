#!/usr/bin/env bash
# Builds the "fuzz" preset and runs every fuzz target for a bounded time, one after the other,
# starting from its seed corpus. Argument: seconds per target (default 20). New inputs go to a
# working corpus under build/fuzz/corpus, so the seeds in the repository stay small. A finding
# stops the script with the target's report; the crashing input is kept under
# build/fuzz/findings/<target>/ and the full log in build/fuzz/logs/<target>.log. A target's own
# libFuzzer flags (one a line, such as -max_len=131072) sit in fuzz/<target>.options and come
# after the common ones, so they can also replace them.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: fuzz/run.sh [SECONDS_PER_TARGET]" >&2; exit 2; }

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build/fuzz/logs
for binary in build/fuzz/fuzz/*_fuzz; do
    target=$(basename "$binary")
    work=build/fuzz/corpus/$target
    findings=build/fuzz/findings/$target
    log=build/fuzz/logs/$target.log
    mkdir -p "$work" "$findings"
    own_flags=()
    if [[ -f fuzz/$target.options ]]; then
        mapfile -t own_flags < <(grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "fuzz/$target.options")
    fi
    status=0
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "${own_flags[@]}" -artifact_prefix="$findings/" "$work" "fuzz/corpus/$target" \
        >"$log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${seconds} s, ${executions:-?} executions"
    if ((status != 0)); then
        grep -E -A40 '^==[0-9]+==|runtime error|deadly signal|ERROR: libFuzzer' "$log" | head -60 >&2
        echo "$target failed (exit $status); input kept in $findings, log in $log" >&2
        exit 1
    fi
done
