"""The program on a Wayland desktop, driven over the accessibility bus.

With XWayland's display beside the Wayland one, the converter window must be an X11 window;
"Sempre in primo piano" must take its check mark and, where the X11 window manager keeps windows
on top, put _NET_WM_STATE_ABOVE on the window (weston's does not: it lists no such state). With
Wayland alone the program must run, with "Sempre in primo piano" shown but not enabled. The
entries are pressed through the accessibility bus: XWayland takes no synthetic input from a
compositor without a seat.

Usage: wayland_windows.py PATH/TO/vantile WORK-DIRECTORY [SCREENSHOT-DIRECTORY] (inside a D-Bus
session, with WAYLAND_DISPLAY and DISPLAY of the compositor set, and
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). Exit status 0 when all is well, 1 on a failure, 77 when
the accessibility bus does not start.
"""

import os
import subprocess
import sys

import pyatspi

import accessible_tree as atspi

ON_TOP_ENTRY = "Sempre in primo piano"


def x11_window(title):
    """The X11 window of that exact caption, or None."""
    def find():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        for window in found:
            name = subprocess.run(["xdotool", "getwindowname", window],
                                  capture_output=True, text=True).stdout.strip()
            if name == title:
                return window
        return None
    try:
        return atspi.wait_for(find, f"the X11 window '{title}'")
    except LookupError:
        return None


def window_manager_keeps_on_top():
    supported = subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True,
                               text=True).stdout
    return "_NET_WM_STATE_ABOVE" in supported


def above(window):
    """The window when it is in the topmost band, else None."""
    if window is None:
        return None
    state = subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], capture_output=True,
                           text=True).stdout
    return window if "_NET_WM_STATE_ABOVE" in state else None


def screenshot(window, shots, name):
    """A picture of the window for the one who runs the check; a window shown again a moment
    ago may not be drawn yet, so it is taken again until it works."""
    if not shots or window is None:
        return
    command = ["timeout", "20", "import", "-window", window, os.path.join(shots, name)]
    try:
        atspi.wait_for(lambda: subprocess.run(command, stderr=subprocess.DEVNULL).returncode == 0
                       or None, f"a screenshot of {window}")
    except LookupError:
        print(f"NOTE: no screenshot {name}")


def start(program, work, name, environment):
    with open(os.path.join(work, f"{name}.log"), "w") as log:
        return subprocess.Popen([program], env=environment, cwd=work, stdout=log,
                                stderr=subprocess.STDOUT)


def through_xwayland(bus, program, work, shots, failures):
    process = start(program, work, "xwayland", dict(os.environ,
                                                    XDG_CONFIG_HOME=os.path.join(work, "x")))
    try:
        application = atspi.application_of(process.pid)
        main = atspi.wait_for(lambda: next(iter(atspi.showing_windows(application)), None),
                              "the converter window")
        if x11_window("vantile") is None:
            failures.add("the converter window is no X11 window: it does not run through XWayland")
            return
        print("PASS: with WAYLAND_DISPLAY and DISPLAY set the window runs through XWayland")

        atspi.press(bus, main, "menu item", ON_TOP_ENTRY)
        entry = atspi.find_control(main, "menu item", ON_TOP_ENTRY)
        try:
            atspi.wait_for(lambda: entry.getState().contains(pyatspi.STATE_CHECKED) or None,
                           f"a check mark on '{ON_TOP_ENTRY}'")
            print(f"PASS: '{ON_TOP_ENTRY}' can be chosen and carries its check mark")
        except LookupError as missing:
            failures.add(f"through XWayland: no {missing}")
        if window_manager_keeps_on_top():
            try:
                # The topmost band takes a new native window: it is looked up again.
                atspi.wait_for(lambda: above(x11_window("vantile")), "_NET_WM_STATE_ABOVE")
                print("PASS: always on top puts _NET_WM_STATE_ABOVE on the converter window")
            except LookupError:
                failures.add("after always on top the converter window has no "
                             "_NET_WM_STATE_ABOVE")
        else:
            print("NOTE: the compositor's X11 window manager keeps no window on top (no "
                  "_NET_WM_STATE_ABOVE in _NET_SUPPORTED): the window's state is not checked")
        screenshot(x11_window("vantile"), shots, "xwayland-converter.png")
    except LookupError as missing:
        failures.add(f"through XWayland: cannot find {missing}")
    finally:
        process.terminate()
        process.wait()


def wayland_alone(program, work, failures):
    environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "w"))
    del environment["DISPLAY"]
    process = start(program, work, "wayland", environment)
    try:
        application = atspi.application_of(process.pid)
        main = atspi.wait_for(lambda: next(iter(atspi.showing_windows(application)), None),
                              "the converter window")
        entry = atspi.find_control(main, "menu item", ON_TOP_ENTRY)
        if entry is None:
            failures.add(f"with Wayland alone there is no entry '{ON_TOP_ENTRY}'")
        elif entry.getState().contains(pyatspi.STATE_ENABLED):
            failures.add(f"with Wayland alone '{ON_TOP_ENTRY}' can be chosen")
        else:
            print(f"PASS: with Wayland alone the program runs and '{ON_TOP_ENTRY}' is disabled")
    except LookupError as missing:
        failures.add(f"with Wayland alone: cannot find {missing} "
                     f"(the program {'runs' if process.poll() is None else 'ended'})")
    finally:
        process.terminate()
        process.wait()


def main():
    program, work = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    bus = atspi.accessibility_bus()
    if bus is None:
        return 77
    failures = atspi.Failures()
    through_xwayland(bus, program, work, shots, failures)
    wayland_alone(program, work, failures)
    return 1 if failures.lines else 0


if __name__ == "__main__":
    sys.exit(main())
