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


def kerns_by_default(font):
    """Whether the face's layout kerns the scripts it does not name: shaping
    then reads its old kern table for none of the program's texts."""
    if "GPOS" not in font:
        return False
    table = font["GPOS"].table
    features = table.FeatureList.FeatureRecord
    for record in table.ScriptList.ScriptRecord:
        langsys = record.Script.DefaultLangSys
        if record.ScriptTag == "DFLT" and langsys is not None:
            return any(features[i].FeatureTag == "kern" for i in langsys.FeatureIndex)
    return False


def main():
    font_file, output, *text_files = sys.argv[1:]
    characters = {chr(c) for c in range(0x20, 0x7F)} | set(QT_ADDS)
    for text_file in text_files:
        characters |= characters_of(text_file)
    # Where a face lacks a letter, shaping draws it as its letter and marks,
    # as a face lacks some Vietnamese letters that DejaVu Sans Mono draws so.
    characters |= {d for c in characters for d in unicodedata.normalize("NFD", c)}
    options = subset.Options()
    # The pixels must stay those of the whole face on Linux: its hinting, all
    # its names, and every layout feature stay.
    options.hinting = True
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    # FontForge's timestamp, which fonttools cannot cut and no one reads.
    options.drop_tables += ["FFTM"]
    font = subset.load_font(font_file, options)
    # Shaping reads the old kern table for a script the layout does not kern.
    # The cut leaves out a script's kerning that has no pair left, so the old
    # table would then kern it: it stays only if shaping read it before.
    options.legacy_kern = not kerns_by_default(font)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(font)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    main()
