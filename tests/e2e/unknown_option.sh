#!/usr/bin/env bash
# The desktop program refuses an argument that is neither its own option nor one of Qt's: it
# names it on stderr, prints its usage there and ends with status 2 before any window appears.
# Qt's options are still taken beside it. Usage: unknown_option.sh PATH/TO/vantile
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

failures=0
# arguments | the argument named as unknown
while IFS='|' read -r arguments unknown; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_HOME="$work/config" timeout 20 "$program" $arguments \
        >"$work/out" 2>"$work/err" && got=0 || got=$?
    first=$(head -n 1 "$work/err")
    if [[ $got != 2 || -s $work/out || $first != "vantile: unknown option '$unknown'" ]] ||
        ! grep -q '^Usage: vantile ' "$work/err"; then
        echo "FAIL: vantile $arguments: status $got (expected 2)"
        echo "  stdout: $(cat "$work/out")"
        echo "  stderr: $(cat "$work/err")"
        failures=$((failures + 1))
    else
        echo "ok: vantile $arguments"
    fi
done <<CASES
--bogus|--bogus
-x|-x
notes.txt|notes.txt
-reverse --bogus|--bogus
--bogus -reverse|--bogus
CASES
((failures == 0)) || exit 1
echo "PASS: an unknown argument ends the program with its usage and status 2"
