#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The English of the program for the page, from translations/xantira_en.ts:
for every finished translation its context, Russian source and English text,
each ended by a zero byte (web/core/translation_table.h reads them).

usage: make_translations.py TS_FILE OUT_FILE
"""
import sys
import xml.etree.ElementTree as ElementTree

LEFT_OUT = {"unfinished", "obsolete", "vanished"}


def records(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in LEFT_OUT:
                continue
            forms = translation.findall("numerusform")
            english = forms[0].text if forms else translation.text
            if english:
                yield name, message.findtext("source"), english


def write_records(ts_file, out_file):
    with open(out_file, "wb") as out:
        for fields in records(ts_file):
            for field in fields:
                out.write(field.encode("utf-8") + b"\0")


if __name__ == "__main__":
    write_records(sys.argv[1], sys.argv[2])
