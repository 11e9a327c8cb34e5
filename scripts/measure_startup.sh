#!/usr/bin/env bash
# Start-up time and idle memory of Vantile against a bare Qt 6 Widgets hello-world, on a virtual
# X server. Both are started alternately RUNS times (default 10); each run measures the time
# from the start until the X server maps the first window (the MapNotify event, no polling) and
# the resident memory 1.5 s after that. Prints median and spread of both, and the ratios of the
# medians. Targets: time <= 1.05 x, memory <= 1.1 x the hello-world. Sound is off (the
# default), so the sound module and Qt Multimedia are not loaded.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/measure_startup.sh [RUNS]" >&2; exit 2; }

# Runs a set-up command quietly; when it fails, shows its output and ends the script.
quietly() {
    local output
    if ! output=$("$@" 2>&1); then
        printf '%s\n' "$output" >&2
        echo "measure_startup.sh: failed: $*" >&2
        exit 1
    fi
}

# Both built the same way, in directories of their own.
program_build=build/startup/vantile
reference=build/startup/reference
quietly cmake -S . -B "$program_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVANTILE_BUILD_TESTS=OFF
quietly cmake --build "$program_build" --target vantile
quietly cmake -S bench/startup -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
quietly cmake --build "$reference"
vantile=$program_build/app/vantile

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, its number chosen by the server. -noreset: without it the server resets
# each time the last client leaves, between two runs, and may refuse the next run's connection.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
# A busy machine may take a while to start it.
for ((wait = 0; wait < 300; ++wait)); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "measure_startup.sh: Xvfb did not start" >&2; exit 1; }
display=$(<"$work/display")
export DISPLAY=:$display

# A settings directory of its own, set up by one run before the measured ones; the user's own
# settings are left alone.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
"$reference/time_to_map" "$vantile" >/dev/null
"$reference/time_to_map" "$reference/hello_world" >/dev/null

for ((run = 0; run < runs; ++run)); do
    # Alternate which program goes first, so that neither always runs on a warmer machine.
    if ((run % 2 == 0)); then order=(vantile hello); else order=(hello vantile); fi
    for program in "${order[@]}"; do
        if [[ $program == vantile ]]; then binary=$vantile; else binary=$reference/hello_world; fi
        "$reference/time_to_map" "$binary" >>"$work/$program" ||
            { echo "measure_startup.sh: $program was not running when measured" >&2; exit 1; }
    done
done

python3 - "$work/vantile" "$work/hello" <<'PY'
import statistics, sys

def load(path):
    rows = [line.split() for line in open(path)]
    return [float(t) for t, _ in rows], [int(r) / 1024 for _, r in rows]

vantile_time, vantile_rss = load(sys.argv[1])
hello_time, hello_rss = load(sys.argv[2])

def show(name, unit, values):
    print(f"  {name:12} median {statistics.median(values):8.2f} {unit}   "
          f"min {min(values):8.2f}   max {max(values):8.2f}   n={len(values)}")

print("time until the window is mapped:")
show("vantile", "ms", vantile_time)
show("hello-world", "ms", hello_time)
print("resident memory when idle:")
show("vantile", "MiB", vantile_rss)
show("hello-world", "MiB", hello_rss)
time_ratio = statistics.median(vantile_time) / statistics.median(hello_time)
rss_ratio = statistics.median(vantile_rss) / statistics.median(hello_rss)
print(f"ratio time {time_ratio:.2f} (target <= 1.05)   ratio memory {rss_ratio:.2f} (target <= 1.1)")
PY
