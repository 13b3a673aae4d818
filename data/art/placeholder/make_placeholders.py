#!/usr/bin/env python3
"""Flat stand-ins, in PNG, for the SVG pictures the menu scenes use, at the SVG's own pixel size,
until the game can load SVG. Run from anywhere; writes beside itself, mirroring art/."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(pixel(x + 0.5, y + 0.5))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def rgb(hex_colour, a=255):
    return bytes([int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)] + [a])


CLEAR = bytes([0, 0, 0, 0])
WHITE = rgb("#FFFFFF")


def fill(colour):
    return lambda x, y: colour


def disc(w, h, colour, dots=0, ring=None):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    def pixel(x, y):
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        if d > r:
            return CLEAR
        if ring is not None and d < r - ring:
            return CLEAR
        for i in range(dots):  # a row of white dots tells the level badges apart
            dx = cx + (i - (dots - 1) / 2) * (r / 4)
            if ((x - dx) ** 2 + (y - cy) ** 2) ** 0.5 < r / 10:
                return WHITE
        return colour
    return pixel


def ellipse(w, h, colour):
    def pixel(x, y):
        return colour if ((x - w / 2) / (w / 2)) ** 2 + ((y - h / 2) / (h / 2)) ** 2 <= 1 else CLEAR
    return pixel


def rounded(w, h, colour, radius):
    def pixel(x, y):
        qx = max(radius - x, 0, x - (w - radius))
        qy = max(radius - y, 0, y - (h - radius))
        return colour if qx * qx + qy * qy <= radius * radius else CLEAR
    return pixel


SKINS = ["#FFE0C7", "#E8B48A", "#A86B45"]
PICTURES = {
    "bg/home": (600, 1000, fill(rgb("#BDE7FF"))),
    "bg/select_char": (600, 1000, fill(rgb("#FFE3F1"))),
    "bg/select_level": (600, 1000, fill(rgb("#D9F5D0"))),
    "bg/loading": (600, 1000, fill(rgb("#FFF3C4"))),
    "ui/logo": (500, 300, rounded(500, 300, rgb("#FF9EC4"), 60)),
    "ui/btn_play": (260, 260, disc(260, 260, rgb("#5CC96B"))),
    "ui/btn_home": (160, 160, disc(160, 160, rgb("#6BA8F0"))),
    "ui/btn_sound_on": (160, 160, disc(160, 160, rgb("#F5B53F"))),
    "ui/btn_sound_off": (160, 160, disc(160, 160, rgb("#B0B0B0"))),
    "ui/btn_setting": (160, 160, disc(160, 160, rgb("#9A7BE0"))),
    "ui/btn_more": (160, 160, disc(160, 160, rgb("#F07B6B"))),
    "ui/level_highlight": (220, 220, disc(220, 220, rgb("#FFF27A", 200), ring=24)),
    "loading/bar_back": (420, 60, rounded(420, 60, rgb("#8A6BBE"), 30)),
    "loading/bar_fill": (400, 40, rounded(400, 40, rgb("#FF9EC4"), 20)),
    "loading/baby_bounce": (300, 300, disc(300, 300, rgb(SKINS[0]))),
    "fx/sparkle": (60, 60, disc(60, 60, rgb("#FFF6A0"))),
}
for level in range(1, 8):
    PICTURES["ui/level_%d" % level] = (180, 180, disc(180, 180, rgb("#4FB3E8"), dots=level))
for skin, colour in enumerate(SKINS):
    PICTURES["baby/full_%d" % skin] = (300, 420, ellipse(300, 420, rgb(colour)))
    PICTURES["baby/head_%d" % skin] = (400, 400, disc(400, 400, rgb(colour)))

if __name__ == "__main__":
    for name, (w, h, pixel) in sorted(PICTURES.items()):
        write_png(os.path.join(HERE, name + ".png"), w, h, pixel)
