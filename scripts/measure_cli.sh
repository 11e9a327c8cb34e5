#!/usr/bin/env bash
# Wall time of one whole "vantile-cli convert 1 Metro Centimetro" process against GNU units doing
# the same conversion ("units -t '1 m' cm", Debian package "units"), in the same run. hyperfine
# (no shell in between) measures the two in five alternating rounds after a warm-up, RUNS
# processes each in all (default 200). Also checks that the command-line tool loads no Qt
# library. Target: <= 1.5 x units. VANTILE_CLI=path measures that program instead of building
# the dev preset's.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-200}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/measure_cli.sh [RUNS]" >&2; exit 2; }
for tool in units hyperfine; do
    command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install $tool)" >&2; exit 1; }
done

cli=${VANTILE_CLI:-}
if [[ -z $cli ]]; then
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target vantile-cli >/dev/null
    cli=build/dev/cli/vantile-cli
fi

if ldd "$cli" | grep -i qt; then
    echo "vantile-cli loads Qt" >&2
    exit 1
fi
[[ $("$cli" convert 1 Metro Centimetro) == 100 && $(units -t '1 m' cm) == 100 ]]

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rounds=5
for ((round = 0; round < rounds; ++round)); do
    hyperfine -N --warmup 20 --runs $((runs / rounds)) --export-json "$work/$round.json" \
        "$cli convert 1 Metro Centimetro" "units -t '1 m' cm" >/dev/null
done

python3 - "$work" "$rounds" <<'PY'
import json, statistics, sys

work, rounds = sys.argv[1], int(sys.argv[2])
times = {}
for round in range(rounds):
    for result in json.load(open(f"{work}/{round}.json"))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
(cli, cli_times), (units, units_times) = times.items()
for name, values in times.items():
    ms = [v * 1000 for v in values]
    print(f"  {name:40} median {statistics.median(ms):6.3f} ms   min {min(ms):6.3f}   "
          f"max {max(ms):6.3f}   n={len(ms)}")
ratio = statistics.median(cli_times) / statistics.median(units_times)
print(f"ratio vantile-cli / units {ratio:.2f} (target <= 1.5)")
PY
