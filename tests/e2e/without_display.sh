#!/usr/bin/env bash
# The desktop program without a display: --help and --version print and end with status 0; a
# start says in one line what is missing and how to run it, and ends with status 1, not with
# Qt's abort and a core dump. Usage: without_display.sh PATH/TO/vantile
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ulimit -c 0

# A display number that no X server on this machine has.
free_display=
for number in $(seq 990 999); do
    [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] || { free_display=:$number; break; }
done
[[ -n $free_display ]] || { echo "SKIP: no free display number"; exit 77; }

failures=0
# name | environment (beside an empty display setting) | arguments | status | stdout pattern |
# stderr pattern (the whole of stderr, one line)
while IFS='|' read -r name environment arguments status out_pattern err_pattern; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment \
        "$program" $arguments >"$work/out" 2>"$work/err" && got=0 || got=$?
    out=$(<"$work/out")
    err=$(<"$work/err")
    if [[ $got != "$status" || ! $out =~ $out_pattern || ! $err =~ $err_pattern ||
        $err == *$'\n'* ]]; then
        echo "FAIL: $name: status $got (expected $status)"
        echo "  stdout: $out"
        echo "  stderr: $err"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
done <<CASES
help||--help|0|^Usage: vantile .*xvfb-run|^$
short help||-h|0|^Usage: vantile |^$
version||--version|0|^vantile [0-9]+\.[0-9]+\.[0-9]+$|^$
help after other arguments||-style fusion --help|0|^Usage: vantile |^$
no display at all|||1|^$|^vantile: no display \(DISPLAY and WAYLAND_DISPLAY are not set\): run it in a desktop session, or with xvfb-run \(xvfb-run vantile\)$
a display without a server|DISPLAY=$free_display||1|^$|^vantile: cannot open the display \(DISPLAY=$free_display\): run it .* xvfb-run .*$
an X platform without a display|QT_QPA_PLATFORM=xcb||1|^$|^vantile: cannot open the display \(QT_QPA_PLATFORM=xcb\): run it .* xvfb-run .*$
CASES
((failures == 0)) || exit 1
echo "PASS: without a display the program prints its usage or says what is missing"
