#!/usr/bin/env bash
# The Win32 windows under Wine on a display of their own: the window tests (win_tests.exe), then
# the end-to-end scenarios of vantile.exe driven with xdotool. Xvfb with openbox, in the Wine
# prefix of the environment (WINEPREFIX), whose server this script restarts with the display and
# the locale of the run; the server is left running for the caller to end. Wine's sound goes to
# a file, which the scenarios compare with the sounds played.
# Usage: windows_under_xvfb.sh BUILD_DIR [REPETITIONS]
# XVFB_DISPLAY names the display to start (":81"); without it one is chosen at random.
set -euo pipefail
build=$1
repetitions=${2:-1}
for tool in Xvfb openbox xdotool xprop xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)

work=$(mktemp -d)
display=${XVFB_DISPLAY:-:$((100 + RANDOM % 800))}
cleanup() {
    kill "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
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
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 50); do wm_running && break; sleep 0.1; done
wm_running || { echo "FAIL: openbox did not start: $(cat "$work/openbox.log")"; exit 1; }

# Wine gives its programs the locale its server started with: the Italian separators for the
# whole run, whatever the machine's locale. Nothing may leak into the host's menus.
# Where the system has no Italian UTF-8 locale, one is made for the run in its own folder: without
# it Wine stores file names in ASCII and refuses any other.
if ! locale -a 2>/dev/null | grep -qix 'it_IT.utf-\?8'; then
    mkdir -p "$work/locale"
    localedef -i it_IT -f UTF-8 "$work/locale/it_IT.UTF-8"
    export LOCPATH=$work/locale
fi
export LC_ALL=it_IT.UTF-8 WINEDLLOVERRIDES=winemenubuilder.exe=d
# The sound device: ALSA's default device writes what it is given into a file, as a WAV file with
# the format Wine chose, and Wine plays through ALSA. ALSA reads the user's configuration from
# XDG_CONFIG_HOME, which nothing else of the run reads.
mkdir -p "$work/config/alsa"
export SOUND_CAPTURE=$work/sound.wav XDG_CONFIG_HOME=$work/config
cat >"$work/config/alsa/asoundrc" <<EOF
pcm.!default {
    type file
    slave.pcm "null"
    file "$SOUND_CAPTURE"
    format "wav"
}
EOF
wineserver -k 2>/dev/null || true
wineserver -p >/dev/null 2>&1
"$wine" wineboot >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d alsa /f >/dev/null 2>&1

echo "== $build/tests/win/win_tests.exe"
"$wine" "$build/tests/win/win_tests.exe" --gtest_brief=1
python3 "$(dirname "$0")/scenarios_under_wine.py" "$wine" "$build" "$repetitions"
