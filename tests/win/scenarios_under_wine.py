#!/usr/bin/env python3
"""End-to-end scenarios of vantile.exe under Wine, driven as a user drives it.

Each scenario starts the real program with fresh settings, clicks and types its events with
xdotool, and at each "show" compares what the window shows (read with window_state.exe) with
what `vantile-cli.exe session` prints for the same events, so the expected states cannot drift
from the model. Runs on the X display and in the Wine prefix of the environment (DISPLAY,
WINEPREFIX), with a Wine server that stays up between programs.

Where SOUND_CAPTURE names a file, Wine's sound device writes what it plays into it (an ALSA file
device); a show whose state lists sounds compares it with the samples of the sound file played.
Where SCREENSHOTS names a folder, each show leaves a picture of the screen there.

Usage: scenarios_under_wine.py WINE BUILD_DIR [REPETITIONS]
LC_ALL names the locale of the run (Wine takes it when its server starts).
"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from fractions import Fraction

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
    ("binary keys to decimal and back, German",
     ["lang de", "option3 11", "mis1 2", "key 1", "key 1", "key 0", "key 1", "mis2 0", "calcola",
      "show", "x_y", "show"]),
    ("copy the result to the clipboard, Italian",
     ["mis1 21", "type 2,5", "mis2 19", "calcola", "copia", "show"]),
    ("paste from the clipboard, German",
     ["lang de", "mis1 21", "clipboard 7,25", "incolla", "mis2 22", "calcola", "show"]),
    ("copy a hexadecimal result and paste it back, English",
     ["lang en", "option3 11", "mis1 0", "type 4095", "mis2 1", "calcola", "copia", "show",
      "x_y", "clx", "incolla", "calcola", "show"]),
    ("swap, decimals and clear, English",
     ["lang en", "mis1 21", "type 3", "mis2 20", "calcola", "x_y", "dec", "show", "clx", "show"]),
    # Each menu command is shown before the next: a menu opened while the window manager still
    # moves the window into or out of the topmost band lost its keys (1 run in 15).
    ("always on top and the compact window, Italian",
     ["piano", "show", "ingombro", "show", "ingombro", "show", "piano", "show"]),
    ("keyboard help shown, shrunk and closed, English",
     ["lang en", "tastiera", "show", "form32_command2", "show", "form32_command2",
      "form32_command1", "show"]),
    ("keyboard help in Italian, the converter keeps the keys",
     ["tastiera", "mis1 21", "type 7", "mis2 20", "calcola", "show"]),
    ("language chosen in the menu remembered after a restart, German",
     ["lang de", "mis1 2", "show", "restart", "show"]),
    ("own sound played through the sound device, Italian",
     ["sound 1", "show"]),
]

# A key that both goes down and types a character is two events of the session.
SESSION_LINES = {"enter": ["keydown 13", "keypress 13"]}
# The xdotool names of the virtual keys that scenarios press.
KEY_NAMES = {8: "BackSpace", 13: "Return", 27: "Escape", 38: "Up", 40: "Down", 46: "Delete"}
# Session events that click the button of that design name.
BUTTONS = {"calcola": "calcola", "dec": "dec", "chs": "chs", "cancuno": "CancUno", "clx": "clx",
           "x_y": "x_y", "copia": "copia", "incolla": "incolla"}
# The menus as the window's menu bar has them, left to right: each a menu with its entries from
# the top, or an entry of the bar itself (no entries).
MENU_BAR = [
    ("MENU", ["lingua", "Guida", "piano", "calcolatrice", "exit"]),
    ("suono", ["suo1", "suo", "suo2"]),
    ("tastiera", []),
    ("ingombro", []),
    ("vant", []),
    ("note", []),
]
# The language entries in the order of their menu, and the sound modes of the sound menu's
# entries.
LANGUAGE_ENTRIES = ["it", "de", "en"]
SOUND_ENTRIES = {1: "suo1", 2: "suo", 0: "suo2"}
# Where the design's sizes in twips meet the screen: 1440 twips to the inch.
TWIPS_PER_INCH = 1440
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


ESCAPES = {"\\": "\\", "t": "\t", "r": "\r", "n": "\n"}


def unescaped(text):
    """A text as window_state.exe writes it, its backslash escapes read back."""
    return re.sub(r"\\(.)", lambda escape: ESCAPES[escape.group(1)], text)


def read_window(wine, build):
    """The controls of the windows by name, each window itself under its class name:
    (visible, checked, rect, text); empty when the converter window is not open."""
    status, output = wine_output([wine, os.path.join(build, "tests", "win", "window_state.exe")])
    controls = {}
    if status != 0:
        return controls
    for line in output.splitlines():
        name, visible, checked, rect, text = line.split("\t", 4)
        controls[name] = (visible == "visible", checked == "checked",
                          [int(n) for n in rect.split(",")], unescaped(text))
    return controls


def pixels(twips, dpi):
    """A design length in pixels at `dpi`, rounded half to even as the views round it."""
    return round(Fraction(twips * dpi, TWIPS_PER_INCH))


def x_window_of(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def kept_above(title):
    """Whether the window manager keeps the window of that title above the others."""
    x_window = x_window_of(title)
    if x_window is None:
        return None
    state = subprocess.run(["xprop", "-id", x_window, "_NET_WM_STATE"], capture_output=True,
                           text=True).stdout
    return "_NET_WM_STATE_ABOVE" in state


class Window:
    def __init__(self, wine, build, program=None, folder=None):
        self.wine = wine
        self.build = build
        self.clipboard_owner = None
        # A window of an earlier start that is still closing would be read in place of this one.
        self.wait_for(lambda controls: not controls, "the earlier window to close")
        # The build's program by its absolute path: it may start in a folder of its own. Another
        # program is named by its Windows path.
        program = program or os.path.abspath(os.path.join(build, "win", "vantile.exe"))
        self.process = subprocess.Popen([wine, program], cwd=folder,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Shown, and at its full height (the window manager may map it smaller first).
        self.controls = self.wait_for(
            lambda controls: "Form28" in controls and controls["Form28"][0] and
            controls["Form28"][2][3] > controls["Form28"][2][1], "the window")
        # The keys go to the active window: the scenario starts once the window manager has
        # activated the program's window.
        self.activate()

    def activate(self):
        xdotool("search", "--sync", "--onlyvisible", "--name", "^vantile$", "windowactivate",
                "--sync")

    def read(self):
        """The controls of the window by name, the window itself first under its class name:
        (visible, checked, rect, text); then those of the keyboard-help window while it is open."""
        return read_window(self.wine, self.build)

    def wait_for(self, done, what):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            controls = self.read()
            if done(controls):
                return controls
            if time.monotonic() > deadline:
                raise Failure(f"waited in vain for {what}; the window shows {controls}")
            time.sleep(0.2)

    def click(self, name, right_end=False, controls=None):
        left, top, right, bottom = (controls or self.controls)[name][2]
        x = right - 6 if right_end else (left + right) // 2
        # Without --sync, which waits for the pointer to move and so hangs when it is there already.
        xdotool("mousemove", str(x), str((top + bottom) // 2), "click", "1")

    def keys(self, *names):
        xdotool("key", "--delay", "20", *names)

    def choose_menu_entry(self, entry):
        """Chooses a menu entry with the keys: F10 to the menu bar, along it to the entry's menu,
        down into the menu to the entry."""
        for place, (menu, entries) in enumerate(MENU_BAR):
            if entry == menu and not entries:
                self.keys("F10", *(["Right"] * place), "Return")
                return
            if entry in entries:
                self.keys("F10", *(["Right"] * place), "Down",
                          *(["Down"] * entries.index(entry)), "Return")
                return
        raise Failure(f"no menu entry {entry}")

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
        elif name == "sound":
            self.choose_menu_entry(SOUND_ENTRIES[int(argument)])
        elif name in ("piano", "ingombro", "tastiera"):
            self.choose_menu_entry(name)
        elif name.startswith("form32_"):
            controls = self.read()
            button = "Command" + name[-1]
            if "Form32" not in controls:
                raise Failure(f"no keyboard-help window to press {button} on")
            self.click(button, controls=controls)
        elif name == "clipboard":
            self.offer_on_clipboard(argument)
        else:
            raise Failure(f"no way to do '{event}' in the window")
        # The language moves the category buttons, a unit list may move the displays and buttons
        # and the menus change the window: the next event is read where this one left the
        # window, once the window has taken it.
        if name in ("lang", "mis1", "mis2", "sound", "piano", "ingombro", "tastiera"):
            self.controls = self.read() or self.controls

    def end(self):
        """Ends the program without asking it, after a failure: the failure is the one to tell."""
        self.stop_offering()
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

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


def segments(events):
    """The events of each start of the program: a restart ends one start and begins the next."""
    segment = []
    for event in events:
        if event == "restart":
            yield segment
            segment = []
        else:
            segment.append(event)
    yield segment


def expected_states(wine, build, events, settings):
    """The session's state at each 'show', by vantile-cli.exe fed the same events, one session a
    start of the program, all keeping their settings in the folder `settings`."""
    states = []
    for segment in segments(events):
        lines = "".join(line + "\n" for event in segment
                        for line in SESSION_LINES.get(event, [event]))
        status, output = wine_output(
            [wine, os.path.join(build, "cli", "vantile-cli.exe"), "session", "--locale",
             os.environ["LC_ALL"].split(".")[0], "--settings-dir",
             "Z:" + settings.replace("/", "\\")], lines.encode())
        if status != 0:
            raise Failure(f"vantile-cli.exe session ended with status {status}")
        states += [json.loads(line) for line in output.splitlines()]
    return states


def differences(expected, controls, clipboard, dpi):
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
    left, top, right, bottom = controls["Form28"][2]
    compare("height of the controls' area", pixels(expected["controls_height"], dpi), bottom - top)
    compare("always on top", expected["piano"], kept_above("vantile"))
    return found


def keyboard_help_differences(expected, controls, dpi):
    """What the keyboard-help window shows differently from the session's state of it."""
    if expected is None:
        return [f"a keyboard-help window is open: {controls['Form32']}"] \
            if "Form32" in controls else []
    if "Form32" not in controls:
        return ["no keyboard-help window"]
    found = []

    def compare(what, wanted, shown):
        if wanted != shown:
            found.append(f"keyboard help, {what}: expected {wanted!r}, the window shows {shown!r}")

    left, top, right, bottom = controls["Form32"][2]
    compare("height inside the frame", pixels(expected["inner_height"], dpi), bottom - top)
    for name, control in expected["controls"].items():
        visible, _, rect, text = controls[name]
        compare(f"{name} shown", control["visible"], visible)
        if control["visible"]:
            compare(f"{name} text", control["text"], text)
        # Inside the window: from the corner of its client area, in pixels of its DPI.
        x, y, width, height = control["rect"]
        compare(f"{name} place", [pixels(x, dpi), pixels(y, dpi), pixels(width, dpi),
                                  pixels(height, dpi)],
                [rect[0] - left, rect[1] - top, rect[2] - rect[0], rect[3] - rect[1]])
    return found


def wav_samples(path):
    """A WAV file's format (channels, rate, bytes a sample, encoding) and its sample bytes. The
    length fields are not trusted: a sound device still open has not written them yet."""
    data = open(path, "rb").read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise Failure(f"{path} is no WAV file: {data[:12]!r}")
    position = 12
    fmt = None
    while position + 8 <= len(data):
        chunk, size = data[position:position + 4], int.from_bytes(data[position + 4:position + 8],
                                                                  "little")
        body = data[position + 8:position + 8 + size]
        if chunk == b"fmt ":
            tag, channels, rate = (int.from_bytes(body[0:2], "little"),
                                   int.from_bytes(body[2:4], "little"),
                                   int.from_bytes(body[4:8], "little"))
            width = int.from_bytes(body[14:16], "little") // 8
            fmt = (channels, rate, width, {1: "integer", 3: "float"}.get(tag, f"tag {tag}"))
        elif chunk == b"data":
            if fmt is None:
                raise Failure(f"{path} has its samples before their format")
            return fmt, data[position + 8:]
        position += 8 + size + (size & 1)
    raise Failure(f"{path} holds no samples")


def sound_differences(expected_sounds, capture):
    """The sound device's output against the samples of the last sound the session played: the
    same format, and the same bytes in order somewhere in what the device wrote (it may add
    silence before and after)."""
    if not expected_sounds or capture is None:
        return []
    played = expected_sounds[-1].split(" ")[0]
    folder = settings_folders()
    if not folder or not os.path.exists(capture):
        return [f"the sound device wrote nothing for {played}"]
    source_format, source = wav_samples(os.path.join(folder[0], played))
    device_format, output = wav_samples(capture)
    if device_format != source_format:
        return [f"the sound device plays {device_format}, {played} holds {source_format}"]
    if source not in output:
        return [f"the sound device wrote {len(output)} bytes without the {len(source)} bytes of "
                f"{played}'s samples"]
    return []


def x_clipboard():
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def settings_folders():
    return glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", "*", "AppData",
                                  "Roaming", "Vantile"))


def screenshot(name):
    """A picture of the whole screen in the folder SCREENSHOTS names, if it names one."""
    folder = os.environ.get("SCREENSHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")],
                       check=False)


def stored_settings(folder):
    path = os.path.join(folder, "apm95z.dmc")
    return open(path, "rb").read() if os.path.exists(path) else None


def run_scenario(wine, build, name, events, dpi=96):
    for folder in settings_folders():
        shutil.rmtree(folder)
    capture = os.environ.get("SOUND_CAPTURE")
    if capture and os.path.exists(capture):
        os.remove(capture)
    with tempfile.TemporaryDirectory() as session_settings:
        states = iter(expected_states(wine, build, events, session_settings))
        window = Window(wine, build)
        try:
            for number, event in enumerate(events):
                if event == "restart":
                    window.close()
                    window = Window(wine, build)
                    continue
                if event != "show":
                    window.run(event)
                    continue
                expected = next(states)
                found = []
                deadline = time.monotonic() + WAIT_SECONDS
                while time.monotonic() < deadline:
                    controls = window.read()
                    found = (differences(expected, controls, x_clipboard, dpi) +
                             keyboard_help_differences(expected["form32"], controls, dpi) +
                             sound_differences(expected["sounds"], capture)
                             if controls else ["no window"])
                    if not found:
                        break
                    time.sleep(0.2)
                screenshot(f"{name}, {number + 1}")
                if found:
                    raise Failure(f"at event {number + 1} ('show'): " + "; ".join(found))
        finally:
            window.close()
        # The settings file the program wrote is the one the session wrote for the same events.
        stored = settings_folders()
        wanted = stored_settings(session_settings)
        shown = stored_settings(stored[0]) if stored else None
        if shown != wanted:
            raise Failure(f"the program stored the settings {shown!r}, the session {wanted!r}")


# The notes scenario: a line typed into the notes window and one pasted from another program's
# clipboard through the notes menu's incolla, saved through the save dialog under a name in a
# folder of the prefix, and loaded back through the open dialog into the emptied notes.
# vantile-cli has no notes: the file holds the lines typed and pasted, in UTF-8, each ending with
# CR LF. A letter beyond ASCII is pasted, not typed: xdotool types it on a key it maps for the
# moment, which Wine now and then misses.
NOTES_SCENARIO = "notes typed, pasted, saved and loaded back, Italian"
NOTES_LINES = ["prima riga", "seconda riga \u00e8 tua"]
NOTES_FILE = "appunti"
# The entries of the notes window's one menu, from the top.
NOTES_MENU = ["apri", "salva", "copia", "taglia", "incolla"]


def note_text(controls):
    return controls["Note"][3] if "Note" in controls else None


def run_notes_scenario(wine, build):
    for folder in settings_folders():
        shutil.rmtree(folder)
    folder = os.path.join(os.environ["WINEPREFIX"], "drive_c", "notes scenario")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    shown = "\r\n".join(NOTES_LINES)
    window = Window(wine, build, folder=folder)

    def choose_notes_menu_entry(entry):
        window.keys("F10", "Down", *(["Down"] * NOTES_MENU.index(entry)), "Return")

    try:
        window.choose_menu_entry("note")
        controls = window.wait_for(lambda c: note_text(c) == "", "the empty notes window")
        window.click("Note", controls=controls)
        typed, pasted = NOTES_LINES
        xdotool("type", "--delay", "30", typed)
        window.keys("Return")
        window.offer_on_clipboard(pasted)
        choose_notes_menu_entry("incolla")
        window.wait_for(lambda c: note_text(c) == shown, "the typed and pasted notes")

        choose_notes_menu_entry("salva")
        dialog = window.wait_for(lambda c: "Form8" in c, "the save dialog")
        window.click("Text1", controls=dialog)
        xdotool("type", "--delay", "30", NOTES_FILE)
        window.click("salva", controls=dialog)
        window.wait_for(lambda c: "Form8" not in c, "the save dialog to close")
        path = os.path.join(folder, NOTES_FILE + ".txt")
        saved = open(path, "rb").read() if os.path.exists(path) else None
        wanted = (shown + "\r\n").encode()
        if saved != wanted:
            raise Failure(f"the save dialog wrote {saved!r} to {path}, expected {wanted!r}")

        # Saved notes close without a question; the next `note` shows them emptied.
        window.keys("alt+F4")
        window.wait_for(lambda c: "Form3" not in c, "the notes window to close")
        window.activate()
        window.choose_menu_entry("note")
        controls = window.wait_for(lambda c: note_text(c) == "", "the emptied notes window")
        window.click("Note", controls=controls)
        choose_notes_menu_entry("apri")
        dialog = window.wait_for(lambda c: "Form7" in c, "the open dialog")
        # The folder holds the one file: the first row of the file list.
        left, top, right, bottom = dialog["File1"][2]
        xdotool("mousemove", str(left + 20), str(top + 8), "click", "1")
        window.wait_for(lambda c: c.get("Label1", [""] * 4)[3].endswith(NOTES_FILE + ".txt"),
                        "the file chosen in the open dialog")
        window.click("carica", controls=dialog)
        window.wait_for(lambda c: "Form7" not in c and note_text(c) == shown + "\r\n",
                        "the loaded notes")

        # Loaded notes are unsaved: closing asks first, and "Non salvare" lets them go.
        window.click("Note", controls=controls)
        window.keys("alt+F4")
        deadline = time.monotonic() + WAIT_SECONDS
        while len(subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^vantile$"],
                                 capture_output=True, text=True).stdout.split()) < 2:
            if time.monotonic() > deadline:
                raise Failure("closing the loaded notes asked nothing")
            time.sleep(0.2)
        window.keys("Tab", "space")
        window.wait_for(lambda c: "Form3" not in c, "the notes window to close unsaved")
        window.activate()
    except Failure:
        window.end()
        raise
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


DPI_KEYS = [r"HKCU\Control Panel\Desktop",
            r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts"]


def set_screen_dpi(wine, dpi):
    """The screen's dots per inch for the programs started from now on (Wine's LogPixels)."""
    for key in DPI_KEYS:
        status, _ = wine_output([wine, "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD",
                                 "/d", str(dpi), "/f"])
        if status != 0:
            raise Failure(f"could not set LogPixels in {key}")


def relative_places(controls):
    """Each control's place inside the converter window's client area, and the area's size."""
    left, top, right, bottom = controls["Form28"][2]
    return {name: [rect[0] - left, rect[1] - top, rect[2] - rect[0], rect[3] - rect[1]]
            for name, (visible, _, rect, _) in controls.items() if visible}


def dpi_failures(wine, build, dpi=144):
    """At `dpi` the converter window and every control it shows are the ones at 96 dpi, scaled:
    each place and size in pixels is the one at 96 dpi times dpi / 96, give or take the pixel
    that each rounding to whole pixels may add or take. A label as wide and high as its text
    follows its font, whose letters do not all scale by the same ratio: a size may be off by a
    twelfth."""
    window = Window(wine, build)
    window.close()
    standard = relative_places(window.controls)
    try:
        set_screen_dpi(wine, dpi)
        window = Window(wine, build)
        screenshot(f"converter at {dpi} dpi")
        window.close()
    finally:
        set_screen_dpi(wine, 96)
    scaled = relative_places(window.controls)
    failures = []
    for name, place in standard.items():
        wanted = [round(Fraction(length * dpi, 96)) for length in place]
        shown = scaled.get(name)
        if shown is None or any(abs(a - b) > max(1, a // 12) if index >= 2 else abs(a - b) > 1
                                for index, (a, b) in enumerate(zip(wanted, shown))):
            failures.append(f"{name} at {dpi} dpi: expected about {wanted}, shown at {shown}")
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
    # The uninstaller copies itself away and runs on after the first one ends: what it removes
    # goes one after the other, the settings after the program folder.
    wine_output([wine, os.path.join(folder, "uninstall.exe"), "/S"])

    def left_behind():
        return [path for path in [folder, menu, *settings_folders()] if os.path.exists(path)]

    deadline = time.monotonic() + WAIT_SECONDS
    while left_behind() and time.monotonic() < deadline:
        time.sleep(0.2)
    left = left_behind()
    if left:
        failures.append(f"the silent uninstall left {left}")
    if wine_output([wine, "reg", "query", UNINSTALL_KEY])[0] == 0:
        failures.append("the silent uninstall left the entry in the list of programs")
    return failures


def main():
    wine, build = sys.argv[1], sys.argv[2]
    repetitions = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    passed = failed = 0
    # The checks run once, before the scenarios: each prints its failures or its time.
    for what, check in [("the window's frame", frame_failures),
                        ("silent install, start from the Start menu, silent uninstall",
                         installer_failures),
                        ("the window scaled to 144 dpi", dpi_failures)]:
        started = time.monotonic()
        failures = check(wine, build)
        for failure in failures:
            failed += 1
            print(f"FAILED: {what}: {failure}", flush=True)
        if not failures:
            print(f"passed: {what} ({time.monotonic() - started:.1f} s)", flush=True)
    second_tries = 0
    rows = [(name, lambda events=events, name=name: run_scenario(wine, build, name, events))
            for name, events in SCENARIOS]
    rows.append((NOTES_SCENARIO, lambda: run_notes_scenario(wine, build)))
    for repetition in range(repetitions):
        for name, row in rows:
            # Wine under a virtual X server now and then loses an event (a paste before Wine's
            # clipboard has the text, a click before the window takes it): a scenario that fails
            # runs once more, and a pass at the second try is counted and shown apart.
            first_failure = None
            for attempt in (1, 2):
                started = time.monotonic()
                try:
                    row()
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
