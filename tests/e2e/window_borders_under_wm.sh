#!/usr/bin/env bash
# End-to-end check of the fixed window borders under a real window manager (openbox): the
# converter window, the keyboard help, the about window, the notes window's open and save dialogs
# and the file error window ask for a close box and neither minimise nor maximise, and the window
# manager offers no maximise (_NET_WM_ALLOWED_ACTIONS).
# Usage: window_borders_under_wm.sh PATH/TO/vantile
set -euo pipefail
program=$1
for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
display=:$((100 + RANDOM % 800))
cleanup() {
    kill "${app_pid:-}" "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -noreset: without it the server resets when its last client leaves, and a client connecting
# just then (the window manager, after the readiness probe) is refused.
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The program starts only once the window manager runs, so that it manages the program's windows.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 50); do wm_running && break; sleep 0.1; done
wm_running || { echo "FAIL: openbox did not start: $(cat "$work/openbox.log")"; exit 1; }

start_program() {
    XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb "$program" >>"$work/app.log" 2>&1 &
    app_pid=$!
    main=$(xdotool search --sync --onlyvisible --name '^vantile$' | head -n 1)
}
start_program

failures=0
# check_borders WINDOW-ID DESCRIPTION: the window asks for a close box and neither minimise nor
# maximise (the functions word of _MOTIF_WM_HINTS), and the window manager offers no maximise.
# Openbox offers minimise to every window whatever its hints say, so that action is read from
# the hints only.
check_borders() {
    local motif functions actions
    if [[ $1 == 0 ]]; then
        failures=$((failures + 1))
        return
    fi
    motif=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //')
    functions=$(cut -d, -f2 <<<"$motif")
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    if (((functions & 0x20) == 0)) || [[ $actions != *_NET_WM_ACTION_CLOSE* ]]; then
        echo "FAIL: $2 cannot be closed: hints $motif; $actions"
        failures=$((failures + 1))
    elif (((functions & 0x18) != 0)) || [[ $actions == *_NET_WM_ACTION_MAXIMIZE* ]]; then
        echo "FAIL: $2 offers minimise or maximise: hints $motif; $actions"
        failures=$((failures + 1))
    else
        echo "PASS: $2 has a fixed border with a close box only"
    fi
}
# window_named TITLE: the visible window of that title other than the converter window (names
# are matched without regard to case), once it is there; 0 (a failure of check_borders) when it
# does not appear.
window_named() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$1\$" | grep -vx "$main" | head -n 1 && return
        sleep 0.2
    done
    echo "FAIL: no window $1 appeared; visible: $(xdotool search --onlyvisible --name . | xargs -n1 xdotool getwindowname | tr "\n" ",")" >&2
    echo 0
}

check_borders "$main" "the converter window"

# English, where each entry of the menu bar has an access key of its own; the language is
# remembered, and the program starts again with it (Escape closes it).
xdotool windowactivate --sync "$main" key alt+m l e
sleep 0.5
xdotool key Escape
wait "$app_pid" || true
start_program
# The notes window (its entry is the last of the menu bar; its access key is also the one of the
# Numbers category) and the entries of its menu, chosen by their access keys once the menu is
# open; the notes window keeps the design's caption in every language.
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 272 7 click 1
notes=$(window_named Form3)
notes_menu_entry() {
    xdotool windowactivate --sync "$notes"
    xdotool mousemove --window "$notes" 15 7 click 1
    sleep 0.5
    xdotool key "$1"
}
notes_menu_entry a
check_borders "$(window_named Load)" "the open dialog"
xdotool key Escape
notes_menu_entry s
save=$(window_named Save)
check_borders "$save" "the save dialog"
# SAVE without a file name (the button's middle, twips 1387, 3787 of the dialog, in pixels)
# brings up the file error window.
xdotool mousemove --window "$save" 92 252 click 1
check_borders "$(window_named Errore)" "the file error window"
# O.K. closes the error window, Escape the save dialog.
xdotool key Return
sleep 0.5
xdotool key Escape

# The about entry is the fifth of the menu bar, near its right end.
xdotool mousemove --window "$main" 244 7 click 1
check_borders "$(window_named Vantile)" "the about window"
xdotool windowactivate --sync "$main"
sleep 0.5
xdotool key alt+k
check_borders "$(window_named Tastiera)" "the keyboard-help window"

if ((failures > 0)); then
    import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" /tmp/vantile-borders-failure.png
    exit 1
fi
