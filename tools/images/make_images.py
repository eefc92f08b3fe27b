#!/usr/bin/python3
"""Draws the numeral images and writes them as GIF files into resources/images/.

Run by hand after changing a drawing or the table of facts:
    /usr/bin/python3 tools/images/make_images.py
The output is deterministic: the same sources give the same bytes.
"""

import sys

import assyrian
import hieratic
import korean
import maya
from giffile import encode_gif, parse_gif
from image_table import gif_path, read_table
from raster import grey_palette, to_indices

ARTISTS = (("KOREA", korean), ("ASS", assyrian), ("MA", maya), ("H", hieratic))


def artist_for(name):
    for prefix, module in ARTISTS:
        if name.startswith(prefix) and name[len(prefix):].isdigit():
            return module
    raise ValueError(f"no drawing for image {name}")


def render(facts):
    """The image's GIF bytes, drawn, reduced to its grey table and encoded."""
    greys = artist_for(facts.name).make(facts.name, facts.width, facts.height)
    if greys.size != (facts.width, facts.height):
        raise ValueError(f"{facts.name} drawn at {greys.size}")
    pixels = to_indices(greys, facts.colours)
    blob = encode_gif(facts.width, facts.height, pixels, grey_palette(facts.colours),
                      facts.signature, facts.interlaced)
    if parse_gif(blob)["frames"][0]["pixels"] != pixels:
        raise ValueError(f"{facts.name} does not decode to what was drawn")
    return blob


def main():
    table = read_table()
    for facts in table:
        with open(gif_path(facts.name), "wb") as f:
            f.write(render(facts))
    print(f"wrote {len(table)} images")
    return 0


if __name__ == "__main__":
    sys.exit(main())
