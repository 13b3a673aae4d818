#!/usr/bin/env python3
"""The shower scene: its tiled shower corner with a curtain, the shower gel, the hand shower and
its spray, the soap bubbles the gel leaves, and the big bath towel.

Usage: scripts/art/shower_props.py [data/art]    writes data/art/shower/*.svg and bg/shower.svg
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

import backdrop  # noqa: E402
import props  # noqa: E402
import svgkit  # noqa: E402
from svgkit import (OUTLINE, WHITE, SKY, MINT, PINK, SUNNY, CORAL, TEAL, GRAPE, LILAC, PEACH, Doc,  # noqa: E402
                    circle, ellipse, path, rect, stroke, alpha, light, dark, mix, heart_path, f)

SW = 5
W, H = 600, 1000
CHROME = "#DDE7EE"
WATER = "#8FD3F5"
WATER_EDGE = "#4FA6D6"


# ---- the shower corner (600 x 1000) -----------------------------------------------------------------

def shower_bg():
    doc = backdrop.canvas()
    tile, grout = 60, 4
    left, top, right, bottom = backdrop.LEFT, backdrop.TOP, backdrop.RIGHT, backdrop.BOTTOM
    wide = right - left + 20

    vignette = lambda: doc.radial_us([(0, WHITE, 0.4), (60, WHITE, 0.12), (100, WHITE, 0)], 300, 420, 440)
    # the tiled corner carried on around the frame
    backdrop.tiles_beyond(doc, tile, 840, lambda c, r: MINT if (r // 2 + c // 2) % 2 == 0 else light(SKY, 0.1), 8,
                          clip=False, vignette=vignette, edge=light(mix(MINT, SKY, 0.5), 0.2))
    for x, y, r in ((240, -130, 18), (420, -60, 12), (90, -40, 10), (640, 380, 14)):
        props.bubble(doc, x, y, r)
    doc.add(rect(0, 0, W, 840, WHITE))
    for row in range(14):
        for col in range(10):
            x, y = col * tile, row * tile
            if y >= 840:
                continue
            colour = MINT if (row // 2 + col // 2) % 2 == 0 else light(SKY, 0.1)
            doc.add(rect(x + grout / 2, y + grout / 2, tile - grout, tile - grout,
                         doc.linear([(0, light(colour, 0.3)), (100, colour)], 0, 0, 100, 100), 8))
    doc.add(rect(0, 0, W, 840, vignette()))
    # a teal stripe of tiles at shoulder height
    doc.add(rect(left - 10, 520, wide, 26, doc.linear([(0, light(TEAL, 0.35)), (100, TEAL)]), 0, stroke(4)))
    # the fixed shower head up on the right wall, its pipe down to the hand shower's holder
    doc.add(path("M 560 130 L 560 760", "none", stroke(14 + 10)))
    doc.add(path("M 560 130 L 560 760", "none", stroke(14, CHROME)))
    doc.add(path("M 560 140 Q 560 110 520 110 L 470 110", "none", stroke(14 + 10)))
    doc.add(path("M 560 140 Q 560 110 520 110 L 470 110", "none", stroke(14, CHROME)))
    doc.add(path("M 400 118 Q 440 80 480 118 L 470 132 L 410 132 Z", doc.lit(CHROME, 440, 110, 40), stroke(SW)))
    for x in (418, 432, 446, 460):
        doc.add(circle(x, 128, 3, WATER_EDGE))
    doc.add(rect(540, 760, 40, 46, doc.lit(CHROME, 560, 780, 30), 10, stroke(SW)))
    # the curtain rail and the curtain gathered on the left, with polka dots; both run on past the
    # frame's left edge
    doc.add(rect(left - 10, 44, wide, 18, doc.lit(CHROME, 300, 50, 300), 9, stroke(SW)))
    shape = "M %s 56 L 150 56 Q 118 200 150 330 Q 120 480 160 640 Q 130 760 150 850 L %s 850 Z"
    curtain_fill = backdrop.box_linear(doc, [(0, light(LILAC, 0.15)), (100, mix(LILAC, GRAPE, 0.25))],
                                       backdrop.path_box(shape % (0, 0)), 0, 0, 100, 0)
    doc.add(path(shape % (left - 10, left - 10), curtain_fill, stroke(SW)))
    # light from above, the hem in a little shade: down its length too, so where a wide screen
    # draws the curtain's outer edge on it still reads as cloth
    doc.add(path(shape % (left - 10, left - 10),
                 doc.linear_us([(0, WHITE, 0.3), (45, WHITE, 0), (100, GRAPE, 0.16)], 0, 56, 0, 850)))
    for x, y in ((40, 130), (100, 220), (50, 330), (110, 430), (40, 540), (95, 650), (45, 760),
                 (-30, 180), (-40, 400), (-28, 610), (-42, 800)):
        doc.add(circle(x, y, 11, WHITE, alpha(0.7)))
    for x in (30, 70, 110, 146, -12, -52):
        doc.add(circle(x, 56, 9, "none", stroke(4)))
    # the shower tray and a round mat
    doc.add(rect(left - 10, 836, wide, 30, doc.lit(WHITE, 300, 846, 300), 12, stroke(SW)))
    doc.add(rect(left - 10, 866, wide, bottom + 10 - 866,
                 backdrop.box_linear(doc, [(0, light(SKY, 0.4)), (100, light(SKY, 0.1))], (-10, 866, 610, 1016)),
                 0, stroke(SW)))
    # below the frame the floor deepens a little towards the screen's foot, seamless at the
    # frame's, so a tall screen shows more floor rather than one flat colour
    doc.add(rect(left - 10, 1016, wide, bottom + 10 - 1016,
                 doc.linear_us([(0, SKY, 0), (100, mix(SKY, TEAL, 0.35), 0.45)], 0, 1016, 0, bottom)))
    doc.add(ellipse(300, 930, 200, 44, doc.linear([(0, light(PINK, 0.3)), (100, PINK)]), stroke(SW)))
    doc.add(ellipse(300, 930, 160, 30, "none", stroke(4, WHITE) + ' stroke-dasharray="2 14"'))
    # a rubber duck on the teal stripe
    props.rubber_duck(doc, 530, 494, 0.65)
    for x, y, r in ((250, 200, 14), (380, 300, 20), (220, 420, 10), (470, 640, 16)):
        props.bubble(doc, x, y, r)
    # below the frame: the tray's drain and a few bubbles gone down
    doc.add(circle(420, 1100, 22, doc.lit(CHROME, 420, 1100, 22), stroke(SW)))
    for x in (410, 420, 430):
        doc.add(path("M %d 1090 L %d 1110" % (x, x), "none", stroke(3, WATER_EDGE)))
    for x, y, r in ((150, 1080, 14), (200, 1130, 9), (520, 1150, 11)):
        props.bubble(doc, x, y, r)
    return doc


# ---- the shower gel (120 x 180) ---------------------------------------------------------------------

def gel():
    doc = Doc(120, 180)
    body = "M 22 54 Q 22 38 40 38 L 80 38 Q 98 38 98 54 L 104 150 Q 104 172 82 172 L 38 172 Q 16 172 16 150 Z"
    doc.add(rect(42, 8, 36, 34, doc.lit(light(PINK, 0.2), 60, 24, 24), 8, stroke(SW)))
    doc.add(rect(50, 2, 20, 12, light(PINK, 0.5), 5, stroke(4)))
    doc.add(path(body, doc.lit(GRAPE, 60, 100, 70, 0.42), stroke(SW)))
    doc.add(ellipse(60, 108, 30, 34, light(LILAC, 0.4), stroke(4)))
    for cx, cy, r in ((52, 104, 12), (70, 96, 8), (66, 120, 9)):
        props.bubble(doc, cx, cy, r, 2.5)
    doc.add(path("M 30 60 L 28 150", "none", stroke(8, WHITE) + ' stroke-opacity="0.5"'))
    return doc


def gel_blob():
    doc = Doc(60, 70)
    doc.add(path("M 30 6 Q 52 38 50 50 Q 48 66 30 66 Q 12 66 10 50 Q 8 38 30 6 Z",
                 doc.lit(light(GRAPE, 0.35), 30, 44, 24), stroke(4)))
    doc.add(ellipse(22, 44, 5, 8, WHITE, alpha(0.7)))
    return doc


# ---- the hand shower (200 x 240): the head at the centre, the handle down to the right ---------------

def hand_shower():
    doc = Doc(200, 240)
    handle = "M 112 132 L 164 212"  # its round end stays inside the picture
    doc.add(path(handle, "none", stroke(30 + 2 * SW)))
    doc.add(path(handle, "none", stroke(30, doc.linear_us([(0, light(TEAL, 0.35)), (100, TEAL)], 110, 130, 175, 230))))
    doc.add(path("M 122 150 L 160 208", "none", stroke(6, WHITE) + ' stroke-opacity="0.55"'))
    # the round head faces down, its nozzles in rows
    doc.add(ellipse(100, 118, 62, 44, doc.lit(CHROME, 100, 110, 60), stroke(SW)))
    doc.add(ellipse(100, 128, 50, 28, light(SKY, 0.35), stroke(4)))
    for dx, dy in ((-30, 0), (-15, -8), (0, -10), (15, -8), (30, 0), (-22, 10), (-7, 6), (8, 6), (23, 10), (0, 18)):
        doc.add(circle(100 + dx, 130 + dy, 3.2, WATER_EDGE))
    doc.add(ellipse(78, 96, 16, 7, WHITE, alpha(0.8)))
    return doc


def spray():
    doc = Doc(160, 180)
    doc.add(path("M 50 4 L 110 4 L 156 172 L 4 172 Z", doc.linear([(0, WATER, 0.75), (100, WATER, 0.18)])))
    for i, x in enumerate(range(56, 110, 9)):
        x2 = 80 + (x - 80) * 2.8
        doc.add(path("M %s 6 L %s 160" % (f(x), f(x2)), "none",
                     stroke(5, WHITE) + ' stroke-opacity="%s"' % f(0.9 - 0.08 * (i % 3))))
    for cx, cy, r in ((40, 150, 7), (80, 120, 6), (120, 146, 8), (64, 82, 5), (100, 70, 5), (140, 110, 4), (22, 118, 4)):
        doc.add(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            f(cx), f(cy - r * 1.6), f(cx + r), f(cy), f(cx), f(cy + r), f(cx - r), f(cy), f(cx), f(cy - r * 1.6)),
            light(WATER, 0.4), alpha(0.85) + " " + stroke(2, WATER_EDGE)))
    return doc


def soap_bubbles():
    doc = Doc(110, 100)
    for cx, cy, r in ((40, 56, 30), (72, 48, 24), (62, 76, 18), (28, 30, 12), (88, 74, 12)):
        props.bubble(doc, cx, cy, r, 4, edge=svgkit.FOAM_RING)
    return doc


# ---- the bath towel (240 x 170) ---------------------------------------------------------------------

def draw_towel(doc, held=False):
    base = light(CORAL, 0.35)
    body = ("M 24 30 Q 120 14 216 30 L 226 140 Q 120 160 14 140 Z" if not held else
            "M 30 40 Q 120 8 210 40 Q 236 96 212 146 Q 120 168 28 146 Q 4 96 30 40 Z")
    doc.add(path(body, doc.lit(base, 120, 80, 110), stroke(SW)))
    for y in (50, 120) if not held else (58, 124):
        doc.add(path("M 28 %d Q 120 %d 212 %d" % (y, y - 12, y), "none", stroke(12, light(SUNNY, 0.2))))
    doc.add(path(heart_path(120, 86, 18), WHITE, alpha(0.8) + " " + stroke(3, dark(base, 0.25))))
    for x in range(34, 210, 18):
        doc.add(path("M %d %d L %d %d" % (x, 146 if not held else 150, x - 2, 158 if not held else 162), "none",
                     stroke(4, dark(base, 0.15))))


def bath_towel():
    doc = Doc(240, 170)
    draw_towel(doc)
    return doc


def bath_towel_pressed():
    doc = Doc(240, 170)
    doc.add(ellipse(120, 90, 118, 80, SUNNY, alpha(0.3)))
    draw_towel(doc, held=True)
    return doc


def pictures():
    return {
        "bg/shower.svg": shower_bg(),
        "shower/gel.svg": gel(),
        "shower/gel_blob.svg": gel_blob(),
        "shower/hand_shower.svg": hand_shower(),
        "shower/spray.svg": spray(),
        "shower/soap_bubbles.svg": soap_bubbles(),
        "shower/bath_towel.svg": bath_towel(),
        "shower/bath_towel_pressed.svg": bath_towel_pressed(),
    }


def main():
    svgkit.write_module_pictures(pictures())


if __name__ == "__main__":
    main()
