#!/usr/bin/env python3
"""embed_presets.py DEFINITIONS OUTPUT: writes the preset shapes as the rows of a C++ table.

A row is a name and that preset alone, spelt as a drawing spells a custom geometry. One reader therefore serves
both, and a workbook pays only for the presets that it uses.
"""

import sys
from pathlib import Path
from xml.etree import ElementTree
from xml.sax.saxutils import quoteattr

ROOT = "presetShapeDefinitons"  # the standard's own spelling
DRAWN_LISTS = ("avLst", "gdLst", "pathLst")


def local_name(element):
    return element.tag.rpartition("}")[2]


def markup(element):
    name = "a:" + local_name(element)
    attributes = "".join(f" {key}={quoteattr(value)}" for key, value in element.items())
    children = "".join(map(markup, element))
    return f"<{name}{attributes}>{children}</{name}>" if children else f"<{name}{attributes}/>"


def row(preset):
    lists = "".join(markup(child) for child in preset if local_name(child) in DRAWN_LISTS)
    return f'{{"{preset.tag}", R"({lists})"sv}},\n'


def main():
    source, output = sys.argv[1:]
    root = ElementTree.parse(source).getroot()
    if root.tag != ROOT:
        sys.exit(f"{source}: the root element is not {ROOT}")
    Path(output).write_text("".join(map(row, root)), encoding="utf-8")


if __name__ == "__main__":
    main()
