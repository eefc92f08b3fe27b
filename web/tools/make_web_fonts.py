#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The numeral fonts for the page: each committed font as WOFF2, with every
code the rows use below U+1900 also at U+E000 + code, in the Private Use
Area. A browser never draws some codes (173, the soft hyphen, which all four
fonts use), and treats others as controls or marks; the page draws the
Private Use copies instead, so that every code shows its own sign.

usage: make_web_fonts.py FONT_DIR OUT_DIR
"""
import pathlib
import sys

from fontTools.ttLib import TTFont

FAMILIES = ["selko08", "selko08b", "selko08c", "selko08d"]
PRIVATE_USE = 0xE000
# Codes from here on are ordinary printable characters, kept as they are.
MAPPED_BELOW = 0x1900


def remapped(path):
    font = TTFont(path, recalcTimestamp=False)
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for code, glyph in list(table.cmap.items()):
            if code < MAPPED_BELOW:
                table.cmap[PRIVATE_USE + code] = glyph
    font.flavor = "woff2"
    return font


def write_fonts(fonts, out):
    out.mkdir(parents=True, exist_ok=True)
    for family in FAMILIES:
        remapped(fonts / f"{family}.ttf").save(out / f"{family}.woff2")


if __name__ == "__main__":
    write_fonts(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
