#!/usr/bin/env python3
"""Writes tiny.ttf: a three-glyph TrueType font (an empty glyph, an outline with a curve, and a
composite of it) with two character maps, as a small seed for the font fuzzer."""
import struct
import sys


def simple_glyph():
    end_points = [3, 6]
    flags = [1, 1, 1, 1, 1, 0, 1]  # the second contour has one point off the curve
    xs = [100, 600, 600, 100, 200, 350, 500]
    ys = [0, 0, 700, 700, 100, 500, 100]
    out = struct.pack(">hhhhh", len(end_points), 100, 0, 600, 700)
    out += struct.pack(">%dH" % len(end_points), *end_points) + struct.pack(">H", 0)
    out += bytes(flags)
    for values in (xs, ys):
        previous = 0
        for v in values:
            out += struct.pack(">h", v - previous)
            previous = v
    return out


def composite_glyph():
    # One part: glyph 1 moved by (50, 0) and scaled by one half.
    flags = 1 | 2 | 8
    return struct.pack(">hhhhhHHhhH", -1, 100, 0, 350, 350, flags, 1, 50, 0, 8192)


def pad(data):
    return data + b"\0" * (-len(data) % 4)


def main(path):
    glyphs = [b"", simple_glyph(), composite_glyph()]
    glyf, loca = b"", []
    for g in glyphs:
        loca.append(len(glyf) // 2)
        glyf += g + b"\0" * (len(g) % 2)
    loca.append(len(glyf) // 2)

    seg_ends, seg_starts, seg_deltas = [0x42, 0xFFFF], [0x41, 0xFFFF], [1 - 0x41, 1]
    segx2 = 2 * len(seg_ends)
    fmt4 = struct.pack(">HHHHHHH", 4, 0, 0, segx2, 4, 1, 0)
    fmt4 += struct.pack(">2H", *seg_ends) + b"\0\0" + struct.pack(">2H", *seg_starts)
    fmt4 += struct.pack(">2h", *seg_deltas) + struct.pack(">2H", 0, 0)
    fmt4 = fmt4[:2] + struct.pack(">H", len(fmt4)) + fmt4[4:]
    fmt12 = struct.pack(">HHIII", 12, 0, 28, 0, 1) + struct.pack(">III", 0x41, 0x42, 1)
    cmap = struct.pack(">HH", 0, 2) + struct.pack(">HHI", 3, 1, 20) + struct.pack(">HHI", 3, 10, 20 + len(fmt4))
    cmap += fmt4 + fmt12

    tables = {
        b"cmap": cmap,
        b"glyf": glyf,
        b"head": struct.pack(">IIIIHHQQhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, 1000, 0, 0,
                             100, 0, 600, 700, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 800, -200, 0, 700, 100, 0, 600, 1, 0, 0,
                             0, 0, 0, 0, 0, 3),
        b"hmtx": struct.pack(">HhHhHh", 500, 0, 700, 100, 400, 100),
        b"loca": struct.pack(">%dH" % len(loca), *loca),
        b"maxp": struct.pack(">IH", 0x00005000, 3),
    }
    count = len(tables)
    out = struct.pack(">IHHHH", 0x00010000, count, 64, 3, count * 16 - 64)
    offset = 12 + 16 * count
    body = b""
    for tag in sorted(tables):
        data = tables[tag]
        out += struct.pack(">4sIII", tag, 0, offset + len(body), len(data))
        body += pad(data)
    with open(path, "wb") as f:
        f.write(out + body)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "tiny.ttf")
