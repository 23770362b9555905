#!/usr/bin/env python3
"""Fails when a file in src/ includes a header of a module it may not use.

Every module exposes all of src/ as its include root, so a forbidden include
would compile; this check keeps the layers one-way. The allowed edges are the
modules' CMake dependencies (and what those depend on); only the terminal
layer may include curses. Prints file:line for each forbidden include.
"""

import pathlib
import re
import sys

# Each module and the modules it depends on directly, as in its CMakeLists.txt.
DEPENDS = {
    "text": [],
    "storage": [],
    "numeric": ["text"],
    "calc": ["numeric", "text"],
    "calendar": ["text"],
    "settings": ["numeric", "storage"],
    "dictionary": ["text"],
    "document": ["text", "storage"],
    "ui/terminal": ["text"],
    "ui/streams": ["storage"],
    "ui/core": ["ui/terminal", "ui/streams"],
    "ui/controls": ["ui/core"],
    "ui/dialogs": ["ui/controls", "text"],
    "ui/editor": ["ui/dialogs", "ui/controls", "document"],
    "utilities": ["ui/editor", "ui/controls", "calc", "numeric", "calendar", "dictionary", "text"],
    "app": ["utilities", "ui/editor", "ui/dialogs", "ui/controls", "ui/core", "settings", "calc",
            "numeric", "text"],
    "cli": ["calc", "numeric", "text", "settings", "calendar", "dictionary"],
    "program": ["app", "cli"],  # the entry of the varnelix executable
}
# Files that are a module of their own inside another module's folder.
FILE_MODULES = {"app/main.cpp": "program"}
CURSES_MODULE = "ui/terminal"
CURSES_HEADERS = re.compile(r"^(n?curses(w)?/)?(n?curses|term|terminfo|panel|menu|form)\.h$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def reachable(module):
    seen, todo = set(), [module]
    while todo:
        for dep in DEPENDS[todo.pop()]:
            if dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def module_of(path):
    """The module a path under src/ (or an include like "ui/core/view.h") is in."""
    parts = pathlib.PurePosixPath(path).parts
    name = "/".join(parts[:2]) if parts and parts[0] == "ui" else (parts[0] if parts else "")
    return name if name in DEPENDS else None


def check(src):
    faults = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        relative = file.relative_to(src).as_posix()
        own = FILE_MODULES.get(relative) or module_of(relative)
        if own is None:
            continue
        allowed = reachable(own) | {own}
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, header = match.groups()
            where = f"src/{relative}:{number}"
            if kind == "<":
                if CURSES_HEADERS.match(header) and own != CURSES_MODULE:
                    faults.append(f"{where}: {own} includes <{header}>; only {CURSES_MODULE} may use curses")
                continue
            target = module_of(header)
            if target is not None and target not in allowed:
                faults.append(f"{where}: {own} may not include \"{header}\" ({target})")
    return faults


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    faults = check(root / "src")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} forbidden include(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
