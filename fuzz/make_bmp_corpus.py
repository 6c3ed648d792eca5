#!/usr/bin/env python3
"""Writes the small seed files of the BMP fuzz target into fuzz/corpus/bmp/."""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "bmp")


def bmp(width, height, bits, pixels, colours=(), compression=0, header=40, masks=(), file_header=True):
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height & 0xFFFF, 1, bits)
        table = b"".join(struct.pack("<BBB", b, g, r) for r, g, b in colours)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, height, 1, bits, compression,
                           len(pixels), 2835, 2835, len(colours), 0)
        if header > 40:
            info += b"".join(struct.pack("<I", m) for m in masks).ljust(header - 40, b"\0")
        elif masks:
            info += b"".join(struct.pack("<I", m) for m in masks)
        table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
    body = info + table
    if not file_header:
        return body + pixels
    return struct.pack("<2sIHHI", b"BM", 14 + len(body) + len(pixels), 0, 0, 14 + len(body)) + body + pixels


def ramp(n):
    return [(i * 255 // max(n - 1, 1), (i * 37) & 255, 255 - i * 255 // max(n - 1, 1)) for i in range(n)]


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "pal1.bmp": bmp(9, 3, 1, bytes([0b10101010, 0x80, 0, 0] * 3), ramp(2)),
        "pal4-os2.bmp": bmp(5, 2, 4, bytes([0x01, 0x23, 0x40, 0, 0xFE, 0xDC, 0xB0, 0]), ramp(16), header=12),
        "pal8-topdown.bmp": bmp(3, -2, 8, bytes([1, 2, 3, 0, 4, 5, 6, 0]), ramp(8)),
        "rle8.bmp": bmp(6, 3, 8, bytes([3, 1, 0, 0, 0, 3, 2, 3, 4, 0, 0, 2, 1, 1, 2, 5, 0, 1]), ramp(8), compression=1),
        "rle4.bmp": bmp(6, 2, 4, bytes([6, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 1]), ramp(16), compression=2),
        "rgb16-565-v5.bmp": bmp(2, 2, 16, bytes([0x1F, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF]),
                                compression=3, header=124, masks=(0xF800, 0x07E0, 0x001F, 0)),
        "rgb24-bare.bmp": bmp(2, 1, 24, bytes([1, 2, 3, 4, 5, 6, 0, 0]), file_header=False),
    }
    for name, data in files.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
