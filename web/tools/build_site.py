#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the page together as plain files: the page's own files, the core's
module, the numeral images, the fonts as WOFF2, the English table and the
icons, and the service worker with the list of them all.

usage: build_site.py ROOT WASM OUT
"""
import hashlib
import json
import pathlib
import shutil
import sys

import make_translations
import make_web_fonts


def main():
    root, wasm, out = (pathlib.Path(a) for a in sys.argv[1:4])
    site = root / "web" / "site"
    if out.exists():
        shutil.rmtree(out)
    (out / "images" / "2x").mkdir(parents=True)
    (out / "icons").mkdir()
    for source in site.iterdir():
        if source.name != "sw.js":
            shutil.copy(source, out / source.name)
    shutil.copy(wasm, out / "xantira.wasm")
    images = root / "resources" / "images"
    for image in images.glob("*.gif"):
        shutil.copy(image, out / "images" / image.name)
    for image in (images / "2x").glob("*.gif"):
        shutil.copy(image, out / "images" / "2x" / image.name)
    make_web_fonts.write_fonts(root / "resources" / "fonts", out / "fonts")
    make_translations.write_records(root / "translations" / "xantira_en.ts", out / "en.records")
    icons = root / "dist" / "icons"
    shutil.copy(icons / "org.xantira.Xantira.png", out / "icons" / "xantira.png")
    shutil.copy(icons / "org.xantira.Xantira.svg", out / "icons" / "xantira.svg")

    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (site / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + files))
    (out / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
