"""The table of required facts for every numeral image (resources/images/images.tsv)."""

import csv
import os
from collections import namedtuple

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
IMAGE_DIR = os.path.join(ROOT, "resources", "images")
TABLE = os.path.join(IMAGE_DIR, "images.tsv")

ImageFacts = namedtuple("ImageFacts", "name width height colours signature interlaced")


def read_table(path=TABLE):
    with open(path, newline="", encoding="utf-8") as f:
        return [
            ImageFacts(row["name"], int(row["width"]), int(row["height"]), int(row["colours"]),
                       row["signature"], row["interlaced"] == "1")
            for row in csv.DictReader(f, delimiter="\t")
        ]


def gif_path(name):
    return os.path.join(IMAGE_DIR, name + ".gif")
