#!/usr/bin/python3
"""Cuts a font down to the given code points (fontTools' pyftsubset) for the browser build.

Usage: subset_font.py IN.ttf OUT.ttf U+0020-007E,U+00A0,... FAMILY
The cut-down copy is a changed font, so it carries a name of its own, FAMILY (some fonts'
licences ask that changed copies be renamed).
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main():
    src, out, unicodes, family = sys.argv[1:5]
    subset.main([src, "--output-file=" + out, "--unicodes=" + unicodes, "--layout-features=kern",
                 "--no-hinting", "--desubroutinize", "--name-IDs=*"])
    font = TTFont(out)
    bold = "Bold" in src
    style = "Bold" if bold else "Regular"
    names = {1: family, 2: style, 3: family + " " + style, 4: family + " " + style,
             6: family.replace(" ", "") + "-" + style, 16: family, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID, record.platEncID,
                          record.langID)
    font.save(out)


if __name__ == "__main__":
    main()
