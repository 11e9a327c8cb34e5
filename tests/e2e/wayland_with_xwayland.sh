#!/usr/bin/env bash
# End-to-end check on a Wayland desktop: a headless weston with XWayland, the program started
# with WAYLAND_DISPLAY and DISPLAY set and no platform chosen, then with Wayland alone, driven
# over its own accessibility bus (wayland_windows.py says what is checked).
# Usage: wayland_with_xwayland.sh PATH/TO/vantile [SCREENSHOT-DIRECTORY]
set -euo pipefail
program=$(realpath "$1")
shots=()
[[ -n ${2:-} ]] && shots=("$(realpath "$2")")
for tool in weston Xwayland xdotool xprop dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[[ -e $(pkg-config --variable=libdir Qt6Gui 2>/dev/null || echo /usr/lib/x86_64-linux-gnu)/qt6/plugins/platforms/libqwayland-generic.so ]] ||
    { echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
python=
for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[[ -n $python ]] || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
# XWayland puts its socket there; on a machine without any X server the directory may be missing.
if [[ ! -d /tmp/.X11-unix ]]; then
    mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || { echo "SKIP: no /tmp/.X11-unix"; exit 77; }
fi

work=$(mktemp -d)
cleanup() {
    kill "${weston_pid:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DISPLAY
export WAYLAND_DISPLAY=vantile-test-$$
weston --backend=headless-backend.so --xwayland --socket="$WAYLAND_DISPLAY" --width=1024 \
    --height=768 --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
# Weston names the display that XWayland serves in its log.
display=
for _ in $(seq 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
    [[ -n $display ]] && break
    sleep 0.1
done
[[ -n $display ]] || { echo "FAIL: weston did not start XWayland"; cat "$work/weston.log"; exit 1; }
# As a Wayland desktop session sets it: Qt then prefers its Wayland platform.
export DISPLAY=$display XDG_SESSION_TYPE=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

status=0
dbus-run-session -- "$python" "$(dirname "$0")/wayland_windows.py" "$program" "$work" "${shots[@]}" \
    2>"$work/session.log" || status=$?
if ((status != 0 && status != 77)); then
    for log in "$work"/weston.log "$work"/session.log "$work"/xwayland.log "$work"/wayland.log; do
        [[ -e $log ]] || continue
        echo "--- $(basename "$log")"
        cat "$log"
    done
fi
exit "$status"
