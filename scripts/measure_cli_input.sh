#!/usr/bin/env bash
# How vantile-cli's time and memory grow with the length of its input, for the inputs that once
# grew faster than linearly: "session" typing N whole digits and N decimals (each character is
# one key press), "convert --batch" reading one line of N tabs, and an unknown unit name of N
# letters in a batch line and as an argument (the suggestions for it). Each N is twice the one
# before, so a time that about doubles with N is linear. Arguments: the largest N (default
# 262144) and a vantile-cli to measure (default: build/dev's, built first). Target: time per
# character flat from one N to the next.
set -euo pipefail
cd "$(dirname "$0")/.."

largest=${1:-262144}
[[ $largest =~ ^[1-9][0-9]*$ ]] || {
    echo "usage: scripts/measure_cli_input.sh [LARGEST_N [VANTILE_CLI]]" >&2
    exit 2
}
[[ -x /usr/bin/time ]] || { echo "needs GNU time (apt-get install time)" >&2; exit 1; }
cli=${2:-}
if [[ -z $cli ]]; then
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target vantile-cli >/dev/null
    cli=build/dev/cli/vantile-cli
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the best wall time of three runs, per character of the input, and the peak memory of
# the command (GNU time), its input from $1.
measure() {
    local input=$1
    shift
    python3 - "$input" "$work/memory" "$@" <<'PY'
import subprocess, sys, time

input, memory, command = sys.argv[1], sys.argv[2], sys.argv[3:]
best = None
for _ in range(3):
    with open(input, "rb") as stdin:
        start = time.perf_counter()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", memory] + command, stdin=stdin,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seconds = time.perf_counter() - start
    best = seconds if best is None else min(best, seconds)
characters = int(input.rsplit(".", 1)[1])
kib = int(open(memory).read().split()[-1])
print(f"{best:8.3f} s {best / characters * 1e6:8.3f} us/char {kib:8d} KiB")
PY
}

printf '%-26s %10s %28s\n' input N "time, per character, memory"
for ((n = 16384; n <= largest; n *= 2)); do
    digits=$(head -c "$n" /dev/zero | tr '\0' 7)
    printf 'type %s\nshow\n' "$digits" >"$work/whole.$n"
    printf 'mis1 Metro\ntype 0.%s\nshow\n' "$digits" >"$work/decimals.$n"
    head -c "$n" /dev/zero | tr '\0' '\t' >"$work/tabs.$n"
    printf '%-26s %10d %s\n' "session: type N digits" "$n" "$(measure "$work/whole.$n" "$cli" session)"
    printf '%-26s %10d %s\n' "session: type N decimals" "$n" \
        "$(measure "$work/decimals.$n" "$cli" session --locale it_IT)"
    printf '%-26s %10d %s\n' "convert --batch: N tabs" "$n" \
        "$(measure "$work/tabs.$n" "$cli" convert --batch)"
    name=$(head -c "$n" /dev/zero | tr '\0' x)
    printf '1\t1\t%s\tcm\n' "$name" >"$work/unknown.$n"
    printf '%-26s %10d %s\n' "batch line: N-byte unit" "$n" \
        "$(measure "$work/unknown.$n" "$cli" convert --batch)"
    # Linux takes no single argument of 128 KiB or more.
    if ((n < 131072)); then
        printf '%-26s %10d %s\n' "convert 1 N-byte-unit cm" "$n" \
            "$(measure "$work/unknown.$n" "$cli" convert 1 "$name" cm)"
    fi
done
