#!/usr/bin/env bash
# The sounds as a user hears them, recorded from a PulseAudio null sink: with the program's own
# sounds on, ten digits typed, the last nine 100 ms apart (faster than the key click's file
# lasts), give ten clicks, and the "esci" button's yes.wav is heard to its end before the program
# ends. On a very busy machine two keys can reach the program at the same moment; their clicks
# then sound as one and the count falls short.
# Usage: sounds_on_null_sink.sh PATH/TO/vantile
set -euo pipefail
program=$1
for tool in Xvfb xdotool pulseaudio parec pactl python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# An audio server of its own, whose only output is a null sink; the user's audio is left alone.
export PULSE_RUNTIME_PATH=$work/pulse PULSE_SERVER=unix:$work/pulse/native
mkdir -m 700 "$PULSE_RUNTIME_PATH"
HOME=$work pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=recorded rate=22050 channels=1" \
    -L "module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
    >"$work/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || fail "the audio server did not start: $(tail -3 "$work/pulse.log")"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(<"$work/display")
unset QT_QPA_PLATFORM

# Sound mode 1, the program's own sounds: record 16 of 34 bytes, a little-endian 16-bit number.
mkdir -p "$work/config/vantile"
python3 -c 'import sys; sys.stdout.buffer.write(bytes(15 * 34) + (1).to_bytes(2, "little") + bytes(32))' \
    >"$work/config/vantile/apm95z.dmc"

parec -d recorded.monitor --format=s16le --rate=22050 --channels=1 --raw --latency-msec=10 \
    >"$work/recording.raw" &
recorder=$!
pids+=("$recorder")
XDG_CONFIG_HOME=$work/config "$program" >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")
window=$(xdotool search --sync --onlyvisible --pid "$app" --name '^vantile$' | head -n 1)
xdotool mousemove --window "$window" 20 20
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_bar=$((HEIGHT - 5145 * 2 / 30))
# The first key opens the sound module and loads the click; keys that come meanwhile wait for it
# and sound together. So the first digit, then the other nine once it has been heard.
sleep 1
xdotool type 1
sleep 1
# xdotool waits half the delay after each key press and half after its release.
xdotool type --delay 200 234567890
sleep 1
# The "esci" button: 3120, 4800 twips, 975 x 290 (15 twips a pixel), below the menu bar.
xdotool mousemove --window "$window" $(((3120 + 975 / 2) / 15)) $((menu_bar + (4800 + 290 / 2) / 15)) click 1
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after esci"
sleep 1
kill "$recorder"

python3 - "$work/recording.raw" "$work/config/vantile" <<'PY'
import array, sys

RATE = 22050
THRESHOLD = 300                 # well above the silence of the null sink, far below a click
QUIET = int(0.012 * RATE)       # a new sound starts after this much quiet

def samples(data):
    values = array.array("h")
    values.frombytes(data[: len(data) // 2 * 2])
    return values

def audible_seconds(path):  # of a shipped sound: from its first to its last loud sample
    loud = [i for i, value in enumerate(samples(open(path, "rb").read()[44:])) if abs(value) > THRESHOLD]
    return (loud[-1] - loud[0]) / RATE

recording = samples(open(sys.argv[1], "rb").read())
sounds = []  # [first, last] audible sample of each sound heard
for i, value in enumerate(recording):
    if abs(value) > THRESHOLD:
        if sounds and i - sounds[-1][1] < QUIET:
            sounds[-1][1] = i
        else:
            sounds.append([i, i])
if not sounds:
    print("FAIL: nothing was heard")
    sys.exit(1)

click = audible_seconds(sys.argv[2] + "/tasto.wav")
yes = audible_seconds(sys.argv[2] + "/yes.wav")
durations = [(last - first) / RATE for first, last in sounds]
print("sounds heard (start ms, audible ms):",
      [(round(first * 1000 / RATE), round(d * 1000)) for (first, _), d in zip(sounds, durations)])
# On a busy machine two keys may come within a click's length of each other: their clicks overlap
# into one longer sound, counted by its length.
clicks = sum(max(1, round(d / click)) for d in durations[:-1])
failures = []
if clicks != 10:
    failures.append(f"expected 10 clicks before yes.wav, heard {clicks}")
if durations[-1] < 0.9 * yes:
    failures.append(f"yes.wav was cut off: {durations[-1] * 1000:.0f} of {yes * 1000:.0f} ms heard")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PY
echo "PASS: every click was heard and yes.wav to its end"
