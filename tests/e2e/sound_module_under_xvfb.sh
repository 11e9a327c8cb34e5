#!/usr/bin/env bash
# The sound module is opened on first use: the real program under a virtual X server maps no Qt
# Multimedia library while sound is off, nor with sound on before a sound plays; with sound on, a
# typed digit loads the module; a program without its module stays silent and keeps running; an
# installed program finds its module in its private library folder.
# Usage: sound_module_under_xvfb.sh PATH/TO/vantile BUILD_DIR
set -euo pipefail
program=$1
build_dir=$2
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
app_pid=
xvfb_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(<"$work/display")
unset QT_QPA_PLATFORM

# A settings directory whose sound mode (record 16 of 34 bytes, a little-endian 16-bit number)
# is $2: 0 off, 1 the program's own sounds.
settings_with_sound() {  # name mode
    mkdir -p "$work/$1/vantile"
    python3 -c 'import sys; sys.stdout.buffer.write(bytes(15 * 34) + int(sys.argv[1]).to_bytes(2, "little") + bytes(32))' \
        "$2" >"$work/$1/vantile/apm95z.dmc"
}

start() {  # program settings-name
    XDG_CONFIG_HOME=$work/$2 "$1" >"$work/$2.log" 2>&1 &
    app_pid=$!
    window=$(xdotool search --sync --onlyvisible --pid "$app_pid" --name '^vantile$' | head -n 1)
    # No window manager gives it the keyboard: the pointer over it and an explicit focus do.
    xdotool mousemove --window "$window" 20 20
    xdotool windowfocus --sync "$window"
}

multimedia_mapped() { grep -q libQt6Multimedia "/proc/$app_pid/maps"; }

# Up to 5 s for the first sound to load the module.
wait_for_multimedia() {
    for _ in $(seq 50); do multimedia_mapped && return 0; sleep 0.1; done
    return 1
}

stop() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

# Sound off: keys typed, nothing of Qt Multimedia mapped.
settings_with_sound off 0
start "$program" off
xdotool type --delay 50 '123'
sleep 0.5
multimedia_mapped && fail "with sound off, Qt Multimedia is mapped"
stop
echo "ok: sound off maps no Qt Multimedia library"

# Sound on: nothing mapped before the first sound, the module after a typed digit; Escape plays
# yes.wav and the program ends (on a machine without an audio output nothing waits).
settings_with_sound on 1
start "$program" on
sleep 0.5
multimedia_mapped && fail "with sound on, Qt Multimedia is mapped before any sound"
xdotool type --delay 50 '1'
wait_for_multimedia || fail "a typed digit with sound on did not load the sound module"
grep -q "$(dirname "$program")/libvantile_sound.so" "/proc/$app_pid/maps" ||
    fail "the module was not taken from beside the program"
xdotool type --delay 30 '234567890'
xdotool key Escape
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Escape"
wait "$app_pid" || fail "the program ended with status $? after Escape"
app_pid=
echo "ok: the first sound loads the module beside the program; Escape ends the program"

# A program without its module: silent, running, one line on stderr.
mkdir "$work/bare"
cp "$program" "$work/bare/vantile"
settings_with_sound bare-settings 1
start "$work/bare/vantile" bare-settings
xdotool type --delay 50 '12'
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the program without its sound module ended"
multimedia_mapped && fail "the program without its sound module mapped Qt Multimedia"
grep -q "no sound module" "$work/bare-settings.log" || fail "the missing module was not reported"
stop
echo "ok: without its module the program stays silent and running"

# An install tree under another prefix: the installed program opens the installed module.
cmake --install "$build_dir" --prefix "$work/tree" >/dev/null
settings_with_sound installed 1
start "$work/tree/bin/vantile" installed
xdotool type --delay 50 '1'
wait_for_multimedia || fail "the installed program did not load its sound module"
grep -q "$work/tree/lib.*/vantile/libvantile_sound.so" "/proc/$app_pid/maps" ||
    fail "the installed program did not take the installed module"
stop
echo "PASS: the installed program opens its module from its private library folder"
