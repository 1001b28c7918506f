#!/usr/bin/env python3
"""Draws the sample card's information picture: an aerodrome sketch with its runway, the
left-hand circuit and a north arrow, as a 480 x 272 PNG (standard library only)."""
import struct, sys, zlib

W, H = 480, 272
px = [[(0, 0, 0)] * W for _ in range(H)]

def box(x0, y0, x1, y1, c):
    for y in range(max(0, y0), min(H, y1 + 1)):
        for x in range(max(0, x0), min(W, x1 + 1)):
            px[y][x] = c

def frame(x0, y0, x1, y1, c, t=2):
    box(x0, y0, x1, y0 + t - 1, c); box(x0, y1 - t + 1, x1, y1, c)
    box(x0, y0, x0 + t - 1, y1, c); box(x1 - t + 1, y0, x1, y1, c)

box(0, 0, W - 1, H - 1, (0, 100, 0))             # grass
box(90, 125, 390, 147, (128, 128, 128))          # runway 09/27
for x in range(105, 380, 24):
    box(x, 135, x + 12, 137, (255, 255, 255))    # centre line
box(200, 147, 230, 190, (128, 128, 128))         # taxiway
box(180, 190, 260, 215, (192, 192, 192))         # apron
frame(40, 40, 440, 232, (255, 255, 0))           # the circuit
box(440 - 8, 40, 440, 48, (255, 0, 0))
for i in range(30):                               # north arrow
    box(455 - i // 3, 10 + i, 455 + i // 3, 10 + i, (255, 255, 255))
box(454, 40, 456, 60, (255, 255, 255))

raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in px)
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)) \
    + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
