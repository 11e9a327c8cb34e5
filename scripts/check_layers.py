#!/usr/bin/env python3
"""Checks that the program's lower layers include only what they may.

The engine and the notes model are tested without a display and build for every platform: they
use only the C++ standard library and the layers below them. Each layer's folder and the project
headers it may include are listed below; any other project header, and any header that is not a
standard library one (Qt, POSIX, Windows), is reported as FILE:LINE: HEADER. Exit status 1 when
something is reported, 0 otherwise.

usage: scripts/check_layers.py [SOURCE_ROOT]
"""
import pathlib
import re
import sys

# Each layer and the project headers it may include: folders ending in "/", or single files.
ALLOWED = {
    "numbers": ["numbers/"],
    "runtime": ["runtime/"],
    "i18n": ["i18n/"],
    "quantities": ["quantities/", "numbers/", "i18n/"],
    "core": ["core/", "quantities/", "numbers/", "runtime/", "i18n/",
             "platform/ports.h", "platform/memory_ports.h"],
    "notes": ["notes/", "core/", "quantities/", "numbers/", "runtime/", "i18n/",
              "platform/ports.h", "platform/memory_ports.h", "platform/file_conventions.h"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# The standard library's headers have plain lower-case names: <string>, <cstdint>, <string_view>.
STANDARD = re.compile(r"^[a-z_]+$")


def allowed(header, permitted):
    return any(header.startswith(p) if p.endswith("/") else header == p for p in permitted)


def faults(root):
    for layer, permitted in ALLOWED.items():
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match is None:
                    continue
                bracket, header = match.groups()
                fine = STANDARD.match(header) if bracket == "<" else allowed(header, permitted)
                if not fine:
                    yield f"{path.relative_to(root)}:{number}: {header}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = list(faults(root.resolve()))
    for fault in found:
        print(fault)
    if found:
        print(f"check_layers: {len(found)} include(s) outside their layer", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
