#!/usr/bin/env python3
"""Cuts a window out of an X virtual framebuffer dump (XWD, 24-bit TrueColor) and writes it as a PNG.
Usage: xwd_to_png.py SCREEN.xwd WIDTHxHEIGHT+X+Y OUT.png"""
import re
import struct
import sys
import zlib


def main():
    source, geometry, out = sys.argv[1:4]
    w, h, x, y = map(int, re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", geometry).groups())
    data = open(source, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, byte_order, bpp, bytes_per_line, ncolors = header[0], header[7], header[11], header[12], header[19]
    screen_w, screen_h = header[4], header[5]
    if bpp != 32 or x + w > screen_w or y + h > screen_h:
        sys.exit("unexpected dump: %d bits a pixel, %dx%d" % (bpp, screen_w, screen_h))
    pixels = header_size + ncolors * 12
    rows = []
    for row in range(y, y + h):
        start = pixels + row * bytes_per_line + x * 4
        line = data[start:start + w * 4]
        rgb = bytearray(w * 3)
        # Little-endian dumps hold B, G, R, pad; big-endian pad, R, G, B.
        order = (2, 1, 0) if byte_order == 0 else (1, 2, 3)
        for c, o in enumerate(order):
            rgb[c::3] = line[o::4]
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b"")
    open(out, "wb").write(png)


main()
