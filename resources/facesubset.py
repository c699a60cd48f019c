#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Cuts a face down to the characters that the program can show, so that the
browser build carries kilobytes of each face instead of hundreds.

Usage: facesubset.py FONT OUTPUT TEXT...
Each text is a Qt Linguist .ts file or a Qt Designer .ui file: every
character of its texts counts, with printable ASCII and the few characters
that Qt itself puts into a text.
"""

import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

from fontTools import subset

# The ellipsis of an elided text, and the dotted circle that shaping puts
# under a Devanagari mark that has no letter to sit on.
QT_ADDS = "\u2026\u25cc"


def characters_of(text_file):
    root = ElementTree.parse(text_file).getroot()
    # No-break spaces and marks of direction are drawn too: only control
    # characters are not.
    return {c for part in root.itertext() for c in part if unicodedata.category(c) != "Cc"}


def main():
    font_file, output, *text_files = sys.argv[1:]
    characters = {chr(c) for c in range(0x20, 0x7F)} | set(QT_ADDS)
    for text_file in text_files:
        characters |= characters_of(text_file)
    options = subset.Options()
    # The pixels must stay those of the whole face on Linux: its hinting, all
    # its names, and every layout feature stay.
    options.hinting = True
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.legacy_kern = True
    options.notdef_outline = True
    # FontForge's timestamp, which fonttools cannot cut and no one reads.
    options.drop_tables += ["FFTM"]
    font = subset.load_font(font_file, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(font)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    main()
