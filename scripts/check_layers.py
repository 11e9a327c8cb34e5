#!/usr/bin/env python3
"""Checks that every folder of the program includes only what the layer map allows.

The map is the table "Who may include whom" of docs/architecture.md: each folder, the project
headers it may include (folders ending in "/", or single files) and the kinds of system headers
it may include (standard, POSIX, Windows, Qt). A file belongs to the most specific folder that
holds it. Any other include is reported as FILE:LINE: HEADER. Exit status 1 when something is
reported or the table cannot be read, 0 otherwise.

usage: scripts/check_layers.py [SOURCE_ROOT]
"""
import pathlib
import re
import sys

MAP = pathlib.Path("docs/architecture.md")
# Folders of sources outside the program's layers: its tests, benchmarks and fuzz targets, and the
# build trees.
NOT_LAYERS = {"tests", "bench", "fuzz", "build"}
TABLE_HEADING = "## Who may include whom"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# The kinds of system headers, told apart by their names.
WINDOWS = {"windows.h", "windowsx.h", "commctrl.h", "commdlg.h", "mmsystem.h", "shellapi.h",
           "shlobj.h", "shlwapi.h", "shobjidl.h", "objbase.h", "knownfolders.h", "uxtheme.h",
           "dwmapi.h", "winuser.h", "wingdi.h", "winnls.h", "io.h", "versionhelpers.h", "aclapi.h",
           "sddl.h"}
KINDS = {
    # The standard library's headers have plain lower-case names: <string>, <cstdint>.
    "standard": lambda h: re.fullmatch(r"[a-z_]+", h) is not None,
    "POSIX": lambda h: re.fullmatch(r"([a-z]+/)?[a-z_0-9]+\.h", h) is not None and h not in WINDOWS,
    "Windows": lambda h: h in WINDOWS,
    "Qt": lambda h: re.match(r"Q|qpa/", h) is not None,
}


def read_map(root):
    """The table as {folder: (project headers, system kinds)}; raises ValueError when unreadable."""
    text = (root / MAP).read_text(encoding="utf-8")
    if TABLE_HEADING not in text:
        raise ValueError(f"{MAP}: no section '{TABLE_HEADING}'")
    rows = {}
    for line in text.split(TABLE_HEADING, 1)[1].splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 3 or not cells[0].startswith("`"):
            if rows and not line.strip():
                break
            continue
        folder = cells[0].strip("`")
        headers = re.findall(r"`([^`]+)`", cells[1])
        kinds = cells[2].split()
        unknown = [kind for kind in kinds if kind not in KINDS]
        if unknown:
            raise ValueError(f"{MAP}: unknown kind of system header {unknown} for {folder}")
        rows[folder] = (headers, kinds)
    if not rows:
        raise ValueError(f"{MAP}: the table under '{TABLE_HEADING}' has no rows")
    return rows


def allowed(header, permitted):
    return any(header.startswith(p) if p.endswith("/") else header == p for p in permitted)


def folder_of(path, rows):
    """The most specific folder of the map that holds `path` (relative), or None."""
    holding = [folder for folder in rows if path.as_posix().startswith(folder)]
    return max(holding, key=len) if holding else None


def unmapped_folders(root, rows):
    """Top folders holding C++ sources that the map leaves out: nothing there would be checked."""
    mapped = {folder.split("/")[0] for folder in rows}
    for folder in sorted(p for p in root.iterdir() if p.is_dir() and not p.name.startswith(".")):
        if folder.name in mapped or folder.name in NOT_LAYERS:
            continue
        if any(path.suffix in (".h", ".cpp") for path in folder.rglob("*")):
            yield f"{folder.name}/: not in the layer map of {MAP}"


def faults(root, rows):
    yield from unmapped_folders(root, rows)
    for top in sorted({folder.split("/")[0] for folder in rows}):
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(root)
            headers, kinds = rows[folder_of(relative, rows)]
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match is None:
                    continue
                bracket, header = match.groups()
                if bracket == "<":
                    fine = any(KINDS[kind](header) for kind in kinds)
                else:
                    fine = allowed(header, headers)
                if not fine:
                    yield f"{relative}:{number}: {header}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    root = root.resolve()
    try:
        rows = read_map(root)
    except (OSError, ValueError) as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 1
    found = list(faults(root, rows))
    for fault in found:
        print(fault)
    if found:
        print(f"check_layers: {len(found)} fault(s) against the layer map", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
