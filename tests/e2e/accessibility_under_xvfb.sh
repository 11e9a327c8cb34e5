#!/usr/bin/env bash
# End-to-end check of what a screen reader finds: the real program under a virtual X server with
# its own D-Bus session and accessibility bus (at-spi2-core), every window opened through the
# accessibility bus and its tree read with pyatspi in Italian, English and German
# (accessible_tree.py says what is checked). Usage: accessibility_under_xvfb.sh PATH/TO/vantile
set -euo pipefail
program=$(realpath "$1")
for tool in Xvfb dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# Debian's python3-pyatspi belongs to the system's Python, which another python3 first on the
# path may not be.
python=
for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[[ -n $python ]] || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
cleanup() {
    kill "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(<"$work/display")

# The accessibility bus puts its socket in the runtime directory: one of this run's own, so that
# runs side by side do not share it.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# The buses' own messages go to a log, shown with the program's output when the check fails.
status=0
dbus-run-session -- "$python" "$(dirname "$0")/accessible_tree.py" "$program" "$work" \
    2>"$work/session.log" || status=$?
if ((status != 0 && status != 77)); then
    for log in "$work"/session.log "$work"/app-*.log; do
        echo "--- $(basename "$log")"
        cat "$log"
    done
fi
exit "$status"
