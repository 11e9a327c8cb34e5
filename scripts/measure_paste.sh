#!/usr/bin/env bash
# How long the program keeps other programs waiting while a large text is pasted into its notes.
# On a virtual X server with a window manager, the program opens the notes window and selects a
# word there, so that it owns the primary selection; another program owns the clipboard with
# MEGABYTES of text (default 100), which Ctrl+V pastes into the notes. Meanwhile the primary
# selection is asked for again and again (xclip -o), and each answer's wait is timed. Prints the
# longest wait before, during and after the paste, how long the paste took, and whether the notes
# end with the whole text. Target: no wait beyond 0.2 s. With --check (as the test suite runs
# it) only a text that did not arrive whole fails; the waits are printed, not judged.
# Usage: scripts/measure_paste.sh [--check] [MEGABYTES] [PATH/TO/vantile]
set -euo pipefail
cd "$(dirname "$0")/.."

judge_waits=true
if [[ ${1:-} == --check ]]; then
    judge_waits=false
    shift
fi

megabytes=${1:-100}
program=${2:-build/dev/app/vantile}
[[ $megabytes =~ ^[1-9][0-9]*$ && -x $program ]] || {
    echo "usage: scripts/measure_paste.sh [--check] [MEGABYTES] [PATH/TO/vantile]" >&2
    exit 2
}

for tool in Xvfb openbox xdotool xclip; do
    command -v "$tool" >/dev/null || {
        echo "SKIP: $tool is not installed"
        exit 77
    }
done

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for ((i = 0; i < 300; ++i)); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(<"$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
for ((i = 0; i < 100; ++i)); do xdotool get_num_desktops >/dev/null 2>&1 && break; sleep 0.1; done
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The pasted text: short lines, some letters outside ASCII.
line='una riga di note, città e caffè 0123456789'
head -c $((megabytes << 20)) < <(yes "$line") >"$work/paste.txt"

"$program" >"$work/program.log" 2>&1 &
pids+=($!)
main=$(xdotool search --sync --onlyvisible --name '^vantile$' | head -n 1)
sleep 1
# MENU, then five entries to the right: Notes.
xdotool windowactivate --sync "$main" key --delay 80 alt+m Down Right Right Right Right Right Return
notes=$(xdotool search --sync --onlyvisible --name '^Form3$' | head -n 1)
xdotool windowactivate --sync "$notes"
sleep 0.5
xdotool type --delay 20 'primaria'
xdotool key --delay 20 shift+Home
sleep 0.3
[[ $(timeout 5 xclip -o -selection primary) == primaria ]] || {
    echo "measure_paste.sh: the program does not own the primary selection" >&2
    exit 1
}
xdotool key End
xclip -quiet -selection clipboard -i "$work/paste.txt" >/dev/null 2>&1 &
pids+=($!)
# xclip owns the clipboard once it has read the whole file.
for ((i = 0; i < 600; ++i)); do
    [[ $(timeout 5 xclip -o -selection clipboard 2>/dev/null | head -c 12) == "${line:0:12}" ]] && break
    sleep 0.1
done

# Asks for the primary selection until told to stop, one line per answer: the wait in
# milliseconds and the answer's first 12 bytes.
ask_primary() {
    while [[ ! -e $work/stop ]]; do
        local start=${EPOCHREALTIME/./} answer
        answer=$(timeout 60 xclip -o -selection primary 2>/dev/null | head -c 12 || true)
        echo "$(((${EPOCHREALTIME/./} - start) / 1000)) $answer"
        [[ $answer == "primaria${line:0:4}" ]] && touch "$work/stop"
        sleep 0.02
    done
}
ask_primary >"$work/waits_before" &
sleep 1
touch "$work/stop"
wait $!
rm "$work/stop"

# Ctrl+V pastes; Ctrl+A, which waits in the queue until the paste is done, then selects the whole
# text, which becomes the primary selection: its answer tells that the paste is done.
ask_primary >"$work/waits_during" &
asker=$!
paste_start=${EPOCHREALTIME/./}
xdotool key ctrl+v ctrl+a
wait "$asker"
paste_ms=$(((${EPOCHREALTIME/./} - paste_start) / 1000))
timeout 300 xclip -o -selection primary >"$work/notes.txt" || true
if cmp -s "$work/notes.txt" <(printf primaria; cat "$work/paste.txt"); then
    whole="yes, byte for byte"
else
    whole="NO: the notes differ from what was pasted"
fi

# The last answer is the whole text, selected after the paste: its wait is the time to hand over
# megabytes, not a wait caused by the paste, and is shown apart.
last_answer=$(tail -n 1 "$work/waits_during" | cut -d' ' -f1)
sed -i '$d' "$work/waits_during"
longest() { sort -n "$1" | tail -n 1 | cut -d' ' -f1; }
echo "pasted:                        $megabytes MB in $paste_ms ms"
echo "the notes hold the whole text: $whole"
echo "answers during the paste:      $(wc -l <"$work/waits_during"): $(cut -d' ' -f1 "$work/waits_during" | tr '\n' ' ')ms"
echo "longest wait before the paste: $(longest "$work/waits_before") ms"
echo "longest wait during the paste: $(longest "$work/waits_during") ms"
echo "answer with the whole text:    $last_answer ms"
[[ $whole == yes* ]] || exit 1
if $judge_waits && (($(longest "$work/waits_during") > 200)); then
    echo "ABOVE TARGET: a wait longer than 200 ms"
    exit 1
fi
