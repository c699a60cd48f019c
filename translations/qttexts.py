#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Keeps of a Qt Linguist .ts file only the contexts named, so that the
browser build carries of Qt's translations only the texts of the parts of
Qt that the program shows.

Usage: qttexts.py INPUT OUTPUT CONTEXT...
"""

import sys
import xml.etree.ElementTree as ElementTree


def main():
    input_file, output, *contexts = sys.argv[1:]
    tree = ElementTree.parse(input_file)
    root = tree.getroot()
    for context in root.findall("context"):
        if context.findtext("name") not in contexts:
            root.remove(context)
    kept = {context.findtext("name") for context in root.findall("context")}
    missing = sorted(set(contexts) - kept)
    if missing:
        sys.exit(f"qttexts.py: {input_file} has no context {', '.join(missing)}")
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
