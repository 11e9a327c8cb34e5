"""What a screen reader finds in the real program, read over AT-SPI.

For each language the program starts with that language in its settings file; every window is
opened by pressing its menu entry or button through the accessibility bus, as a screen-reader
user would, and its accessible tree is walked. Each window must have a window's role and a
caption; each push button, option button, list, text box and menu entry must have a role and a
non-empty name (a list is named by the labels it is labelled by, since it gives its chosen row
as its own name), and the names must be in the language: known names are there in each
language, and in English and German a control keeps its Italian name only where the design
keeps the text in every language. Then the language is switched through the menu, and the
converter window must name its controls as it does when it starts in that language.

Usage: accessible_tree.py PATH/TO/vantile WORK-DIRECTORY (run inside a D-Bus session, with
DISPLAY set and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). Exit status 0 when all is well, 1 on a
failure, 77 when the accessibility bus does not start.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

LANGUAGES = ("it", "en", "de")

# The settings file: records of 34 bytes; record 14 holds the language code after its 2-byte
# little-endian length.
SETTINGS_FILE = "apm95z.dmc"
RECORD_LENGTH = 34
LANGUAGE_RECORD = 14

# Controls a user acts on, which must be named.
NAMED_ROLES = {"push button", "radio button", "check box", "combo box", "list", "text", "menu item"}
# Parts of a control, named by what they show or by their control.
PART_ROLES = {"scroll bar", "list item"}
# What a screen reader announces as a window, with its caption.
WINDOW_ROLES = {"frame", "dialog"}

# The language entries of the converter window's menu (the same in every language) and the
# language each run switches to.
LANGUAGE_ENTRIES = {"it": "Italiano", "en": "English", "de": "Deutsch"}
SWITCH_TO = {"it": "en", "en": "de", "de": "it"}

# Names the design keeps in every language: the keypad and the hexadecimal digits, the menus
# MENU and Lingua with its entries, the converter window's Esci, Notes and about entries, the
# notes window's menu, and the O.K. buttons; and names that happen to be the same word in a
# language.
SAME_IN_EVERY_LANGUAGE = {
    *"0123456789ABCDEF",
    "MENU", "Lingua, Language, Sprache", "Italiano", "English", "Deutsch", "Esci", "Notes",
    "Vantile", "Apri", "Salva", "Copia", "Taglia", "Incolla", "OK", "O.K.", "EXIT",
}
SAME_AS_ITALIAN = {"en": {"Area"}, "de": set()}

# (window, role, names in it, en, de): controls that must be there with these names, so that
# each language is shown to be the right one and not only another than Italian.
EXIT_BUTTON = ("push button", ("Esci", "Exit", "exit"))
EXPECTED = [
    ("converter window", "combo box", ("Unità di partenza Da", "Source unit From",
                                       "Ausgangseinheit Von")),
    ("converter window", "combo box", ("Unità di arrivo A", "Target unit To", "Zieleinheit In")),
    ("converter window", "radio button", ("Lunghezza", "Lenght", "Länge")),
    ("converter window", *EXIT_BUTTON),
    ("converter window", "push button", ("Cancella l'ultima cifra", "Delete the last digit",
                                         "Letzte Ziffer löschen")),
    ("converter window", "menu item", ("Tastiera", "Keyboard", "Tastatür")),
    ("converter window", "menu item", ("Suono proprio", "Special sound", "Sonderton")),
    ("keyboard-help window", "push button", ("Riduci o ripristina", "Shrink or restore",
                                             "Verkleinern oder wiederherstellen")),
    ("keyboard-help window", "text", ("Tasti", "Keys", "Tasten")),
    ("about window", "push button", ("OK", "OK", "OK")),
    ("notes window", "text", ("Note", "Notes", "Notizen")),
    ("open dialog", "push button", ("CARICA", "LOAD", "LOAD")),
    ("open dialog", "list", ("File", "Files", "Dateien")),
    ("open dialog", "combo box", ("Unità", "Drive", "Laufwerk")),
    ("save dialog", "text", ("Nome del file", "File name", "Dateiname")),
    ("save dialog", "push button", ("ANNULLA", "CANCEL", "CANCEL")),
    ("file error window", "push button", ("O.K.", "O.K.", "O.K.")),
]

# The windows in the order they are opened: (window, the window it is opened from, the role and
# the names in it, en, de of what is pressed there, what is pressed after the walk to close the
# modal windows: (window, role, names)).
CANCEL = ("push button", ("ANNULLA", "CANCEL", "CANCEL"))
WINDOWS = [
    ("keyboard-help window", "converter window", "menu item", ("Tastiera", "Keyboard", "Tastatür"),
     []),
    ("about window", "converter window", "menu item", ("Vantile",) * 3, []),
    ("notes window", "converter window", "menu item", ("Notes",) * 3, []),
    ("open dialog", "notes window", "menu item", ("Apri",) * 3, [("open dialog", *CANCEL)]),
    ("save dialog", "notes window", "menu item", ("Salva",) * 3, []),
    # SALVA without a file name.
    ("file error window", "save dialog", "push button", ("SALVA", "SAVE", "SAVE"),
     [("file error window", "push button", ("O.K.",) * 3), ("save dialog", *CANCEL)]),
]

WAIT_SECONDS = 10


class Failures:
    def __init__(self):
        self.lines = []

    def add(self, text):
        self.lines.append(text)
        print("FAIL: " + text)


def write_language(config_home, language):
    folder = os.path.join(config_home, "vantile")
    os.makedirs(folder, exist_ok=True)
    record = bytes([len(language), 0]) + language.encode("ascii")
    record += bytes(RECORD_LENGTH - len(record))
    with open(os.path.join(folder, SETTINGS_FILE), "wb") as settings:
        settings.write(bytes((LANGUAGE_RECORD - 1) * RECORD_LENGTH) + record)


def wait_for(find, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise LookupError(what)


def application_of(pid):
    def find():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == pid and \
                    application.childCount > 0:
                return application
        return None
    return wait_for(find, "the program on the accessibility bus")


def showing_windows(application):
    return [window for window in application
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING)]


def spoken_name(node):
    """What a screen reader says a control is: its name, or for a list (combo box), which gives
    its chosen row as its name, the names of the labels it is labelled by."""
    if node.getRoleName() != "combo box":
        return node.name.strip()
    labels = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name.strip() for i in range(relation.getNTargets())]
    return " ".join(label for label in labels if label)


def is_control(node):
    if node.getState().contains(pyatspi.STATE_FOCUSABLE):
        return True
    try:
        return node.queryAction().nActions > 0
    except NotImplementedError:
        return False


def walk(window):
    """The controls of a window: {path: (role, spoken name)}, and the problems of roles and
    names found on the way."""
    controls = {}
    problems = []

    def visit(node, path, parent_role):
        role = node.getRoleName()
        # The rows of a dropped-down list belong to the list, which is named.
        popup_of_list = role == "list" and parent_role == "combo box"
        if role in NAMED_ROLES and not popup_of_list:
            name = spoken_name(node)
            controls[path] = (role, name)
            if not name:
                problems.append(f"{path}: {role} without a name")
        elif is_control(node) and role not in PART_ROLES and not popup_of_list:
            problems.append(f"{path}: a control with the role '{role}' ({node.name!r})")
        for index, child in enumerate(node):
            if child is not None:
                visit(child, f"{path}/{index}", role)

    visit(window, "", None)
    if window.getRoleName() not in WINDOW_ROLES:
        problems.append(f"the window has the role '{window.getRoleName()}', not a window's")
    if not window.name.strip():
        problems.append("the window has no caption")
    return controls, problems


def find_control(window, role, name):
    def search(node):
        if node.getRoleName() == role and spoken_name(node) == name:
            return node
        for child in node:
            if child is not None:
                found = search(child)
                if found is not None:
                    return found
        return None
    return search(window)


def accessibility_bus():
    """Starts the accessibility bus (at-spi-bus-launcher, by D-Bus activation) and connects to
    it, for the presses that do not wait for an answer; None when it does not start."""
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, GLib.VariantType("(s)"),
                                    Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        return Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    except GLib.Error as error:
        print("SKIP: the accessibility bus does not start: " + error.message)
        return None


def press(bus, window, role, name):
    """Presses a control without waiting for the answer: a press that opens a modal window is
    answered only when that window closes. The caller waits for what the press does."""
    control = find_control(window, role, name)
    if control is None:
        raise LookupError(f"no {role} '{name}' in '{window.name}'")
    message = Gio.DBusMessage.new_method_call(control.app.bus_name, control.path,
                                              "org.a11y.atspi.Action", "DoAction")
    message.set_body(GLib.Variant("(i)", (0,)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
    bus.flush_sync(None)


def new_window(application, before):
    def find():
        for window in showing_windows(application):
            if window not in before:
                return window
        return None
    return wait_for(find, "a new window")


def wait_closed(application, window):
    wait_for(lambda: None if window in showing_windows(application) else True,
             f"'{window.name}' to close")


def run_language(bus, program, work, language, failures):
    """Walks every window in `language`, then the converter window after the switch to the next
    language. Returns {window: controls} and the controls after the switch."""
    column = LANGUAGES.index(language)
    config_home = os.path.join(work, language)
    write_language(config_home, language)
    environment = dict(os.environ, XDG_CONFIG_HOME=config_home)
    with open(os.path.join(work, f"app-{language}.log"), "w") as log:
        process = subprocess.Popen([program], env=environment, cwd=work, stdout=log,
                                   stderr=subprocess.STDOUT)
    trees = {}
    try:
        application = application_of(process.pid)
        main = wait_for(lambda: next(iter(showing_windows(application)), None),
                        "the converter window")
        windows = {"converter window": main}

        def take(window_name):
            controls, problems = walk(windows[window_name])
            trees[window_name] = controls
            for problem in problems:
                failures.add(f"{language}: {window_name}: {problem}")

        take("converter window")
        for window_name, opener, role, names, closing in WINDOWS:
            before = showing_windows(application)
            press(bus, windows[opener], role, names[column])
            windows[window_name] = new_window(application, before)
            take(window_name)
            for closed, close_role, close_names in closing:
                press(bus, windows[closed], close_role, close_names[column])
                wait_closed(application, windows[closed])

        target = SWITCH_TO[language]
        press(bus, main, "menu item", LANGUAGE_ENTRIES[target])
        exit_role, exit_names = EXIT_BUTTON
        target_exit = exit_names[LANGUAGES.index(target)]
        wait_for(lambda: find_control(main, exit_role, target_exit),
                 f"the {exit_role} '{target_exit}' after the switch to {target}")
        switched, problems = walk(main)
        for problem in problems:
            failures.add(f"{language} switched to {target}: converter window: {problem}")
        print(f"PASS: {language}: every window opened and walked")
        return trees, switched
    except LookupError as missing:
        failures.add(f"{language}: cannot find {missing}")
        return trees, {}
    finally:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()


def check_expected(trees, failures):
    for window_name, role, names in EXPECTED:
        for column, language in enumerate(LANGUAGES):
            shown = trees.get(language, {}).get(window_name, {})
            if (role, names[column]) not in shown.values():
                failures.add(f"{language}: {window_name}: no {role} named '{names[column]}'")


def check_not_italian(trees, failures):
    italian = trees.get("it", {})
    for language in LANGUAGES[1:]:
        allowed = SAME_IN_EVERY_LANGUAGE | SAME_AS_ITALIAN[language]
        for window_name, controls in trees.get(language, {}).items():
            for path, (role, name) in controls.items():
                italian_control = italian.get(window_name, {}).get(path)
                if italian_control == (role, name) and name not in allowed:
                    failures.add(f"{language}: {window_name}: {role} {path} keeps its Italian "
                                 f"name '{name}'")


def check_switch(trees, switched, failures):
    for language, controls in switched.items():
        target = SWITCH_TO[language]
        started = trees.get(target, {}).get("converter window", {})
        for path, control in controls.items():
            if started and started.get(path) != control:
                failures.add(f"{language} switched to {target}: {control[0]} {path} is named "
                             f"'{control[1]}', not '{started.get(path, ('', ''))[1]}' as when "
                             f"the program starts in {target}")


def main():
    program, work = sys.argv[1], sys.argv[2]
    bus = accessibility_bus()
    if bus is None:
        return 77
    # The registry of the applications starts on its first question, before the first program.
    pyatspi.Registry.getDesktop(0).childCount
    failures = Failures()
    trees = {}
    switched = {}
    for language in LANGUAGES:
        trees[language], switched[language] = run_language(bus, program, work, language,
                                                               failures)
    check_expected(trees, failures)
    check_not_italian(trees, failures)
    check_switch(trees, switched, failures)
    if failures.lines:
        return 1
    print("PASS: every control is named, in each language, and follows the language switch")
    return 0


if __name__ == "__main__":
    sys.exit(main())
