#!/usr/bin/env bash
# End-to-end check of the real desktop program under a virtual X server: choose Metro and
# Centimetro with the mouse, type "1.5" and "c" on the keyboard, press "o" to copy, and read
# the X clipboard. Usage: clipboard_under_xvfb.sh PATH/TO/vantile
set -euo pipefail
program=$1
for tool in Xvfb xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
display=:$((100 + RANDOM % 800))
cleanup() {
    kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^vantile$' | head -n 1)

# The design places everything in twips inside the client area; the menu bar sits above it.
eval "$(xdotool getwindowgeometry --shell "$window")"
client_height=$((5145 * 2 / 30))
menu_bar=$((HEIGHT - client_height))
click_twips() {  # left top (twips, client area)
    xdotool mousemove --window "$window" $(($1 / 15)) $((menu_bar + $2 / 15)) click 1
    sleep 0.3
}
choose_unit() {  # list-top-twips rows-down
    click_twips 2287 "$1"
    # The open list highlights row 0; each Down moves one row further.
    for _ in $(seq "$2"); do xdotool key Down; done
    xdotool key Return
    sleep 0.3
}

choose_unit 1597 21   # Mis1 (frame at 1200 + list at 240, half its height): row 21, Metro
choose_unit 3757 20   # Mis2: row 20, Centimetro
xdotool type --delay 100 '1.5c'
xdotool type --delay 100 'o'
sleep 0.5

copied=$(xclip -o -selection clipboard)
if [[ $copied == " 150" ]]; then
    echo "PASS: the clipboard holds '$copied'"
else
    echo "FAIL: expected ' 150' on the clipboard, got '$copied'"
    import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" /tmp/vantile-e2e-failure.png
    exit 1
fi
