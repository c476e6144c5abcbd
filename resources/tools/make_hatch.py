#!/usr/bin/env python3
"""Writes the two 8 x 8 brush patterns of parts without fibre (bitmaps 902 and
903) as PNG files into resources/icons/. Run from anywhere; the PNGs are
committed, this script only documents how they were made."""
import os
import struct
import zlib

# A quincunx of dots: reads as "no direction", unlike the line hatches of
# the fibre directions.
DOTS = {(1, 1), (5, 1), (3, 5), (7, 5)}
PATTERNS = {902: (150, 150, 150), 903: (180, 0, 0)}  # normal, selected


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "icons")
    for ident, (r, g, b) in PATTERNS.items():
        data = png(8, 8, lambda x, y: (r, g, b, 255) if (x, y) in DOTS else (0, 0, 0, 0))
        with open(os.path.join(folder, "bitmap%d.png" % ident), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
