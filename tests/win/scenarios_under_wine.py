#!/usr/bin/env python3
"""End-to-end scenarios of vantile.exe under Wine, driven as a user drives it.

Each scenario starts the real program with fresh settings, clicks and types its events with
xdotool, and at each "show" compares what the window shows (read with window_state.exe) with
what `vantile-cli.exe session` prints for the same events, so the expected states cannot drift
from the model. Runs on the X display and in the Wine prefix of the environment (DISPLAY,
WINEPREFIX), with a Wine server that stays up between programs.

Usage: scenarios_under_wine.py WINE BUILD_DIR [REPETITIONS]
LC_ALL names the locale of the run (Wine takes it when its server starts).
"""
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

# Each scenario: its name and its events in the session language of vantile-cli (one event a
# line). Unit lists take rows, not names: the window's lists are chosen by their rows. The
# languages are chosen in the window's menu; the number separators are those of the locale that
# the whole run has (LC_ALL), which Wine gives every program of the run.
SCENARIOS = [
    ("metres to centimetres, typed, Italian",
     ["mis1 21", "type 1234.5", "mis2 20", "calcola", "show"]),
    ("metres to centimetres, keypad clicks, English",
     ["lang en", "mis1 21", "key 1", "key 2", "key 10", "key 5", "mis2 20", "calcola", "show"]),
    ("temperature with sign change and Enter, German",
     ["lang de", "option3 7", "mis2 1", "mis1 0", "type 100", "chs", "enter", "show"]),
    ("decimal to hexadecimal, English",
     ["lang en", "option3 11", "mis1 0", "type 255", "mis2 1", "calcola", "show"]),
    ("hexadecimal keys show, Italian",
     ["option3 11", "mis1 1", "key 15", "key 15", "show"]),
    ("copy the result to the clipboard, Italian",
     ["mis1 21", "type 2,5", "mis2 19", "calcola", "copia", "show"]),
    ("paste from the clipboard, German",
     ["lang de", "mis1 21", "clipboard 7,25", "incolla", "mis2 22", "calcola", "show"]),
    ("swap, decimals and clear, English",
     ["lang en", "mis1 21", "type 3", "mis2 20", "calcola", "x_y", "dec", "show", "clx", "show"]),
]

# A key that both goes down and types a character is two events of the session.
SESSION_LINES = {"enter": ["keydown 13", "keypress 13"]}
# The xdotool names of the virtual keys that scenarios press.
KEY_NAMES = {8: "BackSpace", 13: "Return", 27: "Escape", 38: "Up", 40: "Down", 46: "Delete"}
# Session events that click the button of that design name.
BUTTONS = {"calcola": "calcola", "dec": "dec", "chs": "chs", "cancuno": "CancUno", "clx": "clx",
           "x_y": "x_y", "copia": "copia", "incolla": "incolla"}
# The language entries in the order of their menu.
LANGUAGE_ENTRIES = ["it", "de", "en"]
WAIT_SECONDS = 20


class Failure(Exception):
    pass


def wine_output(command, stdin_bytes=b""):
    """A Windows program's exit status and output. The output goes through a file, not a pipe:
    the services Wine starts beside a program may keep a pipe open long after it ended."""
    with tempfile.TemporaryFile() as output:
        status = subprocess.run(command, input=stdin_bytes, stdout=output,
                                stderr=subprocess.DEVNULL).returncode
        output.seek(0)
        return status, output.read().decode("utf-8")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


class Window:
    def __init__(self, wine, build, program=None):
        self.wine = wine
        self.build = build
        self.clipboard_owner = None
        # A window of an earlier start that is still closing would be read in place of this one.
        self.wait_for(lambda controls: not controls, "the earlier window to close")
        program = program or os.path.join(build, "win", "vantile.exe")
        self.process = subprocess.Popen([wine, program],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.controls = self.wait_for(lambda controls: "calcola" in controls, "the window")
        # The keys go to the active window: the scenario starts once the window manager has
        # activated the program's window.
        xdotool("search", "--sync", "--onlyvisible", "--name", "^vantile$", "windowactivate",
                "--sync")

    def read(self):
        """The controls of the window by name: (visible, checked, rect, text)."""
        status, output = wine_output([self.wine, os.path.join(self.build, "tests", "win",
                                                              "window_state.exe")])
        controls = {}
        if status != 0:
            return controls
        for line in output.splitlines():
            name, visible, checked, rect, text = line.split("\t", 4)
            controls[name] = (visible == "visible", checked == "checked",
                              [int(n) for n in rect.split(",")], text)
        return controls

    def wait_for(self, done, what):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            controls = self.read()
            if done(controls):
                return controls
            if time.monotonic() > deadline:
                raise Failure(f"waited in vain for {what}; the window shows {controls}")
            time.sleep(0.2)

    def click(self, name, right_end=False):
        left, top, right, bottom = self.controls[name][2]
        x = right - 6 if right_end else (left + right) // 2
        # Without --sync, which waits for the pointer to move and so hangs when it is there already.
        xdotool("mousemove", str(x), str((top + bottom) // 2), "click", "1")

    def keys(self, *names):
        xdotool("key", "--delay", "20", *names)

    def choose_row(self, name, row):
        self.click(name, right_end=True)
        time.sleep(0.3)  # the list drops down and is filled by the model
        xdotool("key", "--delay", "0", "Home", *(["Down"] * row), "Return")

    def offer_on_clipboard(self, text):
        """Puts text on the X clipboard, offered by xclip until the scenario ends."""
        self.stop_offering()
        self.clipboard_owner = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard"], stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.clipboard_owner.stdin.write(text.encode())
        self.clipboard_owner.stdin.close()
        # Wine takes the X clipboard over in the background: the next event waits until Windows
        # programs see the text.
        state = os.path.join(self.build, "tests", "win", "window_state.exe")
        deadline = time.monotonic() + WAIT_SECONDS
        while wine_output([self.wine, state, "--clipboard"]) != (0, text):
            if time.monotonic() > deadline:
                raise Failure(f"Wine's clipboard never showed {text!r}")
            time.sleep(0.2)

    def stop_offering(self):
        if self.clipboard_owner is not None:
            self.clipboard_owner.kill()
            self.clipboard_owner.wait()
            self.clipboard_owner = None

    def run(self, event):
        name, _, argument = event.partition(" ")
        if name == "option3":
            self.click(f"Option3({argument})")
        elif name in ("mis1", "mis2"):
            self.choose_row("Mis1" if name == "mis1" else "Mis2", int(argument))
        elif name == "key":
            self.click(f"Command1({argument})")
        elif name == "type":
            xdotool("type", "--delay", "60", argument)
        elif name == "keydown":
            self.keys(KEY_NAMES[int(argument)])
        elif name == "enter":
            self.keys("Return")
        elif name in BUTTONS:
            self.click(BUTTONS[name])
        elif name == "lang":
            index = LANGUAGE_ENTRIES.index(argument)
            self.keys("alt+m", "Right", *(["Down"] * index), "Return")
        elif name == "clipboard":
            self.offer_on_clipboard(argument)
        else:
            raise Failure(f"no way to do '{event}' in the window")
        # The language moves the category buttons and a unit list may move the displays and
        # buttons: the next event is read where this one left the window.
        if name in ("lang", "mis1", "mis2"):
            self.controls = self.read() or self.controls

    def close(self):
        self.stop_offering()
        if self.process.poll() is None:
            self.click("esci")
            try:
                self.process.wait(WAIT_SECONDS)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                raise Failure("the window did not close on esci")


def expected_states(wine, build, events):
    """The session's state at each 'show', by vantile-cli.exe fed the same events."""
    lines = "".join(line + "\n" for event in events for line in SESSION_LINES.get(event, [event]))
    status, output = wine_output([wine, os.path.join(build, "cli", "vantile-cli.exe"), "session",
                                  "--locale", os.environ["LC_ALL"].split(".")[0]], lines.encode())
    if status != 0:
        raise Failure(f"vantile-cli.exe session ended with status {status}")
    return [json.loads(line) for line in output.splitlines()]


def differences(expected, controls, clipboard):
    """What the window shows differently from the session's state."""
    found = []

    def compare(what, wanted, shown):
        if wanted != shown:
            found.append(f"{what}: expected {wanted!r}, the window shows {shown!r}")

    for name in ("num_da", "Num_a", "Label3", "Label4", "Mis1", "Mis2"):
        compare(name, expected[name], controls[name][3])
    compare("category", expected["category"],
            next(i + 1 for i in range(12) if controls[f"Option3({i})"][1]))
    compare("keypad keys", expected["keys"],
            [i for i in range(17) if controls[f"Command1({i})"][0]])
    compare("chs", expected["chs"], controls["chs"][0])
    if expected["clipboard"] is not None:
        compare("clipboard", expected["clipboard"], clipboard())
    return found


def x_clipboard():
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def settings_folders():
    return glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", "*", "AppData",
                                  "Roaming", "Vantile"))


def run_scenario(wine, build, events):
    for folder in settings_folders():
        shutil.rmtree(folder)
    states = iter(expected_states(wine, build, events))
    window = Window(wine, build)
    try:
        for number, event in enumerate(events):
            if event != "show":
                window.run(event)
                continue
            expected = next(states)
            found = []
            deadline = time.monotonic() + WAIT_SECONDS
            while time.monotonic() < deadline:
                controls = window.read()
                found = differences(expected, controls, x_clipboard) if controls else ["no window"]
                if not found:
                    break
                time.sleep(0.2)
            if found:
                raise Failure(f"at event {number + 1} ('show'): " + "; ".join(found))
    finally:
        window.close()


def frame_failures(wine, build):
    """The window asks for a fixed frame with a close box only (the functions word of
    _MOTIF_WM_HINTS: close 0x20, no minimise 0x8 or maximise 0x10), and the window manager offers
    no maximise. Openbox offers minimise to every window whatever its hints say."""
    window = Window(wine, build)
    try:
        x_window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^vantile$"],
                                  capture_output=True, text=True).stdout.split()[0]
        properties = subprocess.run(["xprop", "-id", x_window, "_MOTIF_WM_HINTS",
                                     "_NET_WM_ALLOWED_ACTIONS"], capture_output=True,
                                    text=True).stdout
    finally:
        window.close()
    hints, actions = properties.splitlines()[:2]
    functions = int(hints.split("=")[1].split(",")[1], 16)
    failures = []
    if not functions & 0x20 or "_NET_WM_ACTION_CLOSE" not in actions:
        failures.append(f"the window cannot be closed: {properties}")
    if functions & 0x18 or "_NET_WM_ACTION_MAXIMIZE" in actions:
        failures.append(f"the window offers minimise or maximise: {properties}")
    return failures


def shortcut_target(link):
    """The local path a Windows shortcut (.lnk) points to: its LinkInfo's base path, in UTF-16
    where the shortcut has it, else in the ANSI code page."""
    data = open(link, "rb").read()

    def number(offset, size=4):
        return int.from_bytes(data[offset:offset + size], "little")

    flags = number(20)
    position = 76  # after the header
    if flags & 0x1:  # HasLinkTargetIDList
        position += 2 + number(position, 2)
    if not flags & 0x2:  # HasLinkInfo
        raise Failure(f"the shortcut {link} has no local path")
    if number(position + 4) >= 0x24:
        start = position + number(position + 28)
        end = start
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[start:end].decode("utf-16-le")
    start = position + number(position + 16)
    return data[start:data.index(b"\0", start)].decode("cp1252")


UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantile"


def installer_failures(wine, build):
    """A silent install, a start of the program the Start-menu shortcut names, a silent
    uninstall that leaves nothing: no program folder, shortcut, uninstall entry or settings."""
    setups = glob.glob(os.path.join(build, "vantile-*-setup.exe"))
    if len(setups) != 1:
        return [f"expected one setup program in {build}, found {setups}"]
    drive_c = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    folder = os.path.join(drive_c, "Program Files", "Vantile")
    menu = os.path.join(drive_c, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                        "Vantile")
    status, _ = wine_output([wine, setups[0], "/S"])
    if status != 0 or not os.path.isfile(os.path.join(folder, "vantile.exe")):
        return [f"the silent install ended with status {status} and no {folder}\\vantile.exe"]
    failures = []
    for name in ("vantile-cli.exe", "vantile.html", "vant_en.html", "LICENSE.txt",
                 os.path.join("sounds", "tasto.wav"), "uninstall.exe"):
        if not os.path.isfile(os.path.join(folder, name)):
            failures.append(f"the install has no {name}")
    if wine_output([wine, "reg", "query", UNINSTALL_KEY, "/v", "UninstallString"])[0] != 0:
        failures.append("the install made no entry in the list of programs")
    try:
        target = shortcut_target(os.path.join(menu, "Vantile.lnk"))
        if not target.lower().endswith("\\vantile\\vantile.exe"):
            failures.append(f"the Start-menu shortcut names {target}")
        Window(wine, build, target).close()
    except (Failure, OSError) as failure:
        failures.append(f"the program of the Start-menu shortcut: {failure}")
    # The uninstaller copies itself away and runs on after the first one ends.
    wine_output([wine, os.path.join(folder, "uninstall.exe"), "/S"])
    deadline = time.monotonic() + WAIT_SECONDS
    while os.path.exists(folder) and time.monotonic() < deadline:
        time.sleep(0.2)
    left = [path for path in [folder, menu, *settings_folders()] if os.path.exists(path)]
    if left:
        failures.append(f"the silent uninstall left {left}")
    if wine_output([wine, "reg", "query", UNINSTALL_KEY])[0] == 0:
        failures.append("the silent uninstall left the entry in the list of programs")
    return failures


def main():
    wine, build = sys.argv[1], sys.argv[2]
    repetitions = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    passed = failed = 0
    for failure in frame_failures(wine, build):
        failed += 1
        print(f"FAILED: {failure}", flush=True)
    started = time.monotonic()
    installer = installer_failures(wine, build)
    for failure in installer:
        failed += 1
        print(f"FAILED: install round trip: {failure}", flush=True)
    if not installer:
        print(f"passed: silent install, start from the Start menu, silent uninstall "
              f"({time.monotonic() - started:.1f} s)", flush=True)
    second_tries = 0
    for repetition in range(repetitions):
        for name, events in SCENARIOS:
            # Wine under a virtual X server now and then loses an event (a paste before Wine's
            # clipboard has the text, a click before the window takes it): a scenario that fails
            # runs once more, and a pass at the second try is counted and shown apart.
            first_failure = None
            for attempt in (1, 2):
                started = time.monotonic()
                try:
                    run_scenario(wine, build, events)
                except Failure as failure:
                    if attempt == 1:
                        first_failure = failure
                        continue
                    failed += 1
                    print(f"FAILED: {name} (run {repetition + 1}, twice): {failure}", flush=True)
                    break
                passed += 1
                if first_failure is not None:
                    second_tries += 1
                    print(f"passed at the second try: {name} (first try: {first_failure})",
                          flush=True)
                else:
                    print(f"passed: {name} ({time.monotonic() - started:.1f} s)", flush=True)
                break
    print(f"{passed} of {passed + failed} scenario runs passed, {second_tries} at the second try")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
