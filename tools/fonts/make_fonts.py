#!/usr/bin/python3
"""Build the four numeral fonts Selko08, Selko08b, Selko08c and Selko08d.

Glyphs come from the Debian Noto fonts named in glyphs.tsv (scaled to 2048 units
per em, CFF outlines converted to quadratic curves) or are drawn by designs.py.
Run from anywhere: /usr/bin/python3 tools/fonts/make_fonts.py
Needs: python3-fonttools, fonts-noto-core, fonts-noto-cjk, libharfbuzz-bin (hb-shape).
"""
import csv
import json
import os
import re
import subprocess
import sys
from dataclasses import dataclass, field

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPointPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

import designs
from outline import bounds, move, outline_of_glyph, rect_outline, scale, draw_points

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TSV = os.path.join(HERE, "glyphs.tsv")
OUT_DIR = os.path.join(ROOT, "resources", "fonts")
FONT_DIRS = ["/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"]

UPM = 2048
BLANK_WIDTH = 569
SIDE_BEARING = 110
FAMILIES = ["Selko08", "Selko08b", "Selko08c", "Selko08d"]
EXTRA_CODES = {"Selko08c": [338, 352, 402, 710, 8222, 8224, 8225, 8230, 8240, 8249]}
FILLER_FONT = "NotoSans-Regular.ttf"
TIMESTAMP = 3786825600   # 2024-01-01 00:00:00 in seconds since 1904, fixed for reproducible files

COPYRIGHT = ("Numeral glyphs from the Noto fonts: Copyright 2010-2020 Google Inc. and Google LLC; "
             "CJK glyphs Copyright 2014-2021 Adobe. Drawn signs and arrangement by the Ksantira developers.")
LICENSE = ("This Font Software is licensed under the SIL Open Font License, Version 1.1. "
           "This Font Software is distributed on an \"AS IS\" BASIS, WITHOUT WARRANTIES OR "
           "CONDITIONS OF ANY KIND, either express or implied.")
LICENSE_URL = "https://openfontlicense.org"

# Size of a row's signs relative to the source font's em, where the script's own
# proportions would make the row read smaller or larger than its neighbours.
ROW_SCALE = {
    "Кандзи": 0.82,
    "Сучжоу": 0.82,
    "Шрифт Брайля": 1.25,
}

# Signs scaled one by one to an ink height, because the source draws them at
# unrelated sizes (hieroglyphs are sized for grouping in quadrats).
GLYPH_HEIGHT = {
    ("Selko08b", 213): 1250,   # stroke
    ("Selko08b", 214): 900,    # hobble, a low arch
    ("Selko08b", 215): 1300,   # coil
    ("Selko08b", 216): 1500,   # lotus
    ("Selko08b", 217): 1450,   # finger
}

# The Sanskrit vowel sign u of the ten-thousands: zero advance, ink left of the pen
# and below the baseline, under the consonant before it.
MARK_BELOW = ("Selko08b", 194)
MARK_BELOW_BOX = (-949, -524, -63, 15)

# Private-use digits that only a 16-pixel bitmap font carries are drawn instead.
DRAWN_INSTEAD_OF = {"unifont_csur.otf"}

MANCHU_ROW = "Mаньчжурский"
MANCHU_HEIGHT = 1150          # thickness of a shaped word lying on its side
HEBREW_ROW = "иврит"


@dataclass
class Glyph:
    outline: list = field(default_factory=list)
    advance: int = 0


# ------------------------------------------------------------------ sources

class Sources:
    """Lazily opened source fonts, named as in the tsv ("file.ttc#face")."""

    def __init__(self):
        self.fonts = {}

    def font(self, spec):
        if spec not in self.fonts:
            name, _, face = spec.partition("#")
            path = next((os.path.join(d, name) for d in FONT_DIRS
                         if os.path.exists(os.path.join(d, name))), None)
            if path is None:
                sys.exit(f"source font {name} not found (install fonts-noto-core and fonts-noto-cjk)")
            self.fonts[spec] = TTFont(path, fontNumber=int(face) if face else -1, lazy=True)
        return self.fonts[spec]

    def path(self, spec):
        return self.font(spec).reader.file.name

    def em_scale(self, spec):
        return UPM / self.font(spec)["head"].unitsPerEm

    def glyph_by_name(self, spec, name, factor=1.0):
        font = self.font(spec)
        s = self.em_scale(spec) * factor
        outline = outline_of_glyph(font.getGlyphSet(), name, (s, 0, 0, s, 0, 0), "CFF " in font)
        return Glyph(outline, round(font["hmtx"][name][0] * s))

    def glyph(self, spec, codepoint, factor=1.0):
        return self.glyph_by_name(spec, self.font(spec).getBestCmap()[codepoint], factor)


def codepoints(field_text):
    return [int(part[2:], 16) for part in field_text.split()]


# ------------------------------------------------------------------ layout helpers

def with_side_bearings(outline, side=SIDE_BEARING):
    """Shift the ink to start at the side bearing and give the same space after it."""
    box = bounds(outline)
    return Glyph(move(outline, side - box[0]), round(box[2] - box[0] + 2 * side))


def fit_height(glyph, height, bottom=0):
    box = bounds(glyph.outline)
    factor = height / (box[3] - box[1])
    outline = scale(move(glyph.outline, -box[0], -box[1]), factor)
    return with_side_bearings(move(outline, 0, bottom))


def row_sequence(glyphs):
    """Set glyphs one after the other on a common baseline."""
    outline, x = [], 0
    for glyph in glyphs:
        outline += move(glyph.outline, x)
        x += glyph.advance
    return Glyph(outline, x)


def shaped_word(sources, spec, text):
    """Shape text with HarfBuzz and collect the positioned glyphs into one outline."""
    result = subprocess.run(["hb-shape", "--output-format=json", "--no-glyph-names",
                             sources.path(spec), text], check=True, capture_output=True, text=True)
    order = sources.font(spec).getGlyphOrder()
    s = sources.em_scale(spec)
    outline, x, y = [], 0, 0
    for item in json.loads(result.stdout):
        glyph = sources.glyph_by_name(spec, order[item["g"]])
        outline += move(glyph.outline, x + item["dx"] * s, y + item["dy"] * s)
        x += item["ax"] * s
        y += item["ay"] * s
    return outline


# ------------------------------------------------------------------ one sign

def manchu_word(sources, row):
    outline = shaped_word(sources, row["font_file"], "".join(map(chr, codepoints(row["unicode"]))))
    box = bounds(outline)
    factor = MANCHU_HEIGHT / (box[3] - box[1])
    outline = scale(move(outline, -box[0], -box[1]), factor)
    return with_side_bearings(move(outline, 0, 150))


def hebrew_group(sources, row):
    """Several letters read right to left, so the last one stands leftmost."""
    letters = [sources.glyph(row["font_file"], cp) for cp in reversed(codepoints(row["unicode"]))]
    return row_sequence(letters)


def himyaritic_ten_thousand(sources):
    """No sign is attested: the ten (ayn) set inside the thousand (alef), fused into one."""
    spec = "NotoSansOldSouthArabian-Regular.ttf"
    alef = sources.glyph(spec, 0x10A71)
    ayn = sources.glyph(spec, 0x10A72, 0.55)
    a, b = bounds(alef.outline), bounds(ayn.outline)
    centre_x, centre_y = (a[0] + a[2]) / 2, a[1] + (a[3] - a[1]) * 0.30
    ayn_outline = move(ayn.outline, centre_x - (b[0] + b[2]) / 2, centre_y - (b[1] + b[3]) / 2)
    return Glyph(alef.outline + ayn_outline, alef.advance)


def mark_below(sources, row):
    glyph = sources.glyph(row["font_file"], codepoints(row["unicode"])[0])
    x0, y0, x1, y1 = bounds(glyph.outline)
    bx0, by0, bx1, by1 = MARK_BELOW_BOX
    sx, sy = (bx1 - bx0) / (x1 - x0), (by1 - by0) / (y1 - y0)
    return Glyph(scale(move(glyph.outline, -x0, -y0), sx, sy, bx0, by0), 0)


def drawn_sign(family, code, row):
    caption = row["row caption"].split(";")[0].strip()
    digit = re.match(r"digit (\d+)", row["meaning"])
    index = int(digit.group(1)) if digit else None
    if caption == "цифры Gorwelion" and index is None:
        return with_side_bearings(designs.gorwelion_frame(row["meaning"].startswith("closing")))
    if caption == "Оксидилоги" and index is None:
        index = 5
    outline = designs.DIGIT_DESIGNS[caption](index)
    advance = designs.FIXED_ADVANCE.get(caption)
    return Glyph(outline, advance) if advance else with_side_bearings(outline)


def source_sign(sources, family, code, row):
    caption = row["row caption"].split(";")[0].strip()
    cps = codepoints(row["unicode"])
    if (family, code) == MARK_BELOW:
        return mark_below(sources, row)
    if caption == MANCHU_ROW and len(cps) > 1:
        return manchu_word(sources, row)
    if caption == HEBREW_ROW and len(cps) > 1:
        return hebrew_group(sources, row)
    glyph = sources.glyph(row["font_file"], cps[0], ROW_SCALE.get(caption, 1.0))
    if (family, code) in GLYPH_HEIGHT:
        return fit_height(glyph, GLYPH_HEIGHT[(family, code)])
    return glyph


def sign(sources, family, code, row):
    if row is None:
        return filler(sources, code)
    if code == 32:
        return Glyph([], BLANK_WIDTH)
    if row["row caption"] == "Химьяритский" and row["unicode"] == "none":
        return himyaritic_ten_thousand(sources)
    if row["unicode"] == "none" or row["font_file"] in DRAWN_INSTEAD_OF:
        return drawn_sign(family, code, row)
    return source_sign(sources, family, code, row)


def filler(sources, code):
    """Codes no row uses carry the Latin-1 (or Windows-1252) character of that code."""
    glyph = sources.glyph(FILLER_FONT, code)
    if not glyph.outline:
        return sources.glyph(FILLER_FONT, ord("-"))
    return glyph


def notdef():
    outline = rect_outline(100, 0, 1000, 1400) + [c[::-1] for c in rect_outline(250, 150, 850, 1250)]
    return Glyph(outline, 1100)


# ------------------------------------------------------------------ font file

def mapped_codes(family):
    return list(range(32, 127)) + list(range(160, 256)) + EXTRA_CODES.get(family, [])


def read_rows():
    with open(TSV, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def build_family(sources, family, rows):
    by_code = {int(r["code"]): r for r in rows if r["family"] == family}
    glyphs = {".notdef": notdef()}
    cmap = {}
    for code in mapped_codes(family):
        name = f"uni{code:04X}"
        glyphs[name] = sign(sources, family, code, by_code.get(code))
        cmap[code] = name
    return assemble(family, glyphs, cmap)


def assemble(family, glyphs, cmap):
    order = list(glyphs)
    fb = FontBuilder(UPM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    tt_glyphs, metrics = {}, {}
    for name, glyph in glyphs.items():
        pen = TTGlyphPointPen(None)
        draw_points(glyph.outline, pen)
        tt_glyphs[name] = pen.glyph()
    fb.setupGlyf(tt_glyphs)
    for name, glyph in glyphs.items():
        box = bounds(glyph.outline)
        metrics[name] = (glyph.advance, round(box[0]) if box else 0)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=2189, descent=-555, lineGap=0)
    names = {"familyName": family, "styleName": "Regular", "uniqueFontIdentifier": family,
             "fullName": family, "psName": family, "version": "Version 1.000",
             "copyright": COPYRIGHT, "licenseDescription": LICENSE, "licenseInfoURL": LICENSE_URL}
    fb.setupNameTable(names, mac=False)
    fb.setupOS2(usWeightClass=400, usWidthClass=5, fsSelection=0x40, fsType=0,
                sTypoAscender=1491, sTypoDescender=-430, sTypoLineGap=270,
                usWinAscent=2189, usWinDescent=555, achVendID="KSNT",
                ulUnicodeRange1=1, ulCodePageRange1=1, version=4)
    fb.setupPost()
    fb.setupHead(unitsPerEm=UPM, created=TIMESTAMP, modified=TIMESTAMP, fontRevision=1.0)
    fb.setupMaxp()
    font = fb.font
    windows_only_cmap(font, cmap)
    font.recalcTimestamp = False
    return font


def windows_only_cmap(font, cmap):
    """A single format-4 subtable, Windows platform, Unicode BMP encoding."""
    table = cmap_format_4(4)
    table.platformID, table.platEncID, table.language = 3, 1, 0
    table.cmap = dict(cmap)
    font["cmap"] = newTable("cmap")
    font["cmap"].tableVersion = 0
    font["cmap"].tables = [table]


def main():
    sources = Sources()
    rows = read_rows()
    os.makedirs(OUT_DIR, exist_ok=True)
    for family in FAMILIES:
        font = build_family(sources, family, rows)
        path = os.path.join(OUT_DIR, family.lower() + ".ttf")
        font.save(path)
        print(f"{path}: {len(font.getGlyphOrder())} glyphs, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
