#!/usr/bin/env bash
# Refreshes docs/screenshot.png: the real window under a virtual X server, converting
# 1234.5 Metro to Centimetro. Needs Xvfb, xdotool and ImageMagick's import.
# Usage: scripts/screenshot.sh [PATH/TO/vantile]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/dev/app/vantile}
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done
work=$(mktemp -d)
display=:$((100 + RANDOM % 800))
trap 'kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
XDG_CONFIG_HOME=$work "$program" >/dev/null 2>&1 &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^vantile$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_bar=$((HEIGHT - 5145 / 15))
choose() {  # list-top-twips rows-down
    xdotool mousemove --window "$window" $((2287 / 15)) $((menu_bar + $1 / 15)) click 1
    sleep 0.3
    for _ in $(seq "$2"); do xdotool key Down; done
    xdotool key Return
    sleep 0.3
}
choose 1597 21
choose 3757 20
xdotool type --delay 80 '1234.5c'
sleep 0.5
import -window "$window" docs/screenshot.png
echo "docs/screenshot.png refreshed"
