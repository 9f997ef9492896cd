#!/usr/bin/env python3
"""Fails when a folder of src/ includes one that is not below it, or code outside src/ reaches into it."""

import re
import sys
from pathlib import Path

# From the bottom up. Folders on one line know nothing of each other.
LAYERS = [
    ["base"],
    ["package", "draw"],
    ["format", "biff", "crypto"],
    ["style"],
    ["model"],
    ["formula", "layout"],
    ["load", "shapes", "chart", "vml"],
    ["render"],
    ["filter"],
]
LEVEL = {folder: level for level, line in enumerate(LAYERS) for folder in line}
# The three drawers know nothing of cells.
CELL_FOLDERS = {"model", "formula", "layout"}
DRAWERS = {"shapes", "chart", "vml"}
INCLUDE = re.compile(r'^#include "([^"/]+)/', re.MULTILINE)


def may_include(source, folder):
    if source.parts[0] != "src":
        return folder not in LEVEL and folder != ".."
    own = source.parts[1]
    if own in DRAWERS and folder in CELL_FOLDERS:
        return False
    return folder == own or LEVEL.get(folder, len(LAYERS)) < LEVEL[own]


def main():
    root = Path(__file__).resolve().parent.parent
    faults = [
        f"{path.relative_to(root)}: must not include from {folder}/"
        for top in ("src", "toolkit", "host", "include")
        for path in sorted((root / top).rglob("*"))
        if path.suffix in (".h", ".cpp")
        for folder in INCLUDE.findall(path.read_text(encoding="utf-8"))
        if not may_include(path.relative_to(root), folder)
    ]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
