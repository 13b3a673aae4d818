#!/usr/bin/env python3
"""The props of the first care scene (brushing, rinsing, drying): toothbrush, cup, towel,
foam, water drop and the pointing hand that shows which tool is next.

Usage: scripts/art/play1_props.py [data/art]    writes data/art/props/*.svg
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

import svgkit  # noqa: E402
from svgkit import (outlined, OUTLINE, WHITE, SKY, MINT, PINK, SUNNY, CORAL, TEAL, SKINS, Doc, circle,  # noqa: E402
                    ellipse, path, rect, stroke, alpha, light, dark, mix, sparkle_path, f)

SW = 5  # outline width at the reference size
WATER = "#8FD3F5"
WATER_EDGE = "#4FA6D6"
PASTE = "#DFF7EC"


# ---- toothbrush (120 x 240; the head at the top, bristles to the left) ------------------------

def draw_toothbrush(doc, paste_glow=False):
    handle = doc.linear_us([(0, light(TEAL, 0.45)), (55, TEAL), (100, dark(TEAL, 0.25))], 56, 0, 90, 0)
    outlined(doc, [
        ("rect", (60, 12, 28, 88, 14), handle),      # head back
        ("rect", (65, 88, 18, 50, 9), handle),       # neck
        ("rect", (56, 128, 36, 104, 18), handle),    # grip
    ])
    # soft grip band and shine
    doc.add(rect(60, 160, 28, 36, light(PINK, 0.1), 12, stroke(3, dark(PINK, 0.35))))
    for y in (170, 178, 186):
        doc.add(path("M 64 %d L 84 %d" % (y, y), "none", stroke(3, WHITE) + ' stroke-opacity="0.7"'))
    doc.add(rect(63, 20, 7, 66, WHITE, 3.5, alpha(0.45)))
    doc.add(rect(61, 134, 8, 22, WHITE, 4, alpha(0.45)))
    # bristle tufts sticking out to the left
    for i in range(5):
        y = 18 + i * 15
        doc.add(rect(24, y, 40, 12, doc.linear([(0, WHITE), (100, light(SKY, 0.2))], 0, 0, 100, 0), 5,
                     stroke(3, mix(OUTLINE, SKY, 0.4))))
    # toothpaste on the bristle tips: a wavy ribbon, mint with a white core
    ribbon = ("M 30 10 C 10 18 12 30 26 36 C 40 42 12 52 20 62 C 28 72 8 78 22 90 "
              "C 30 96 40 90 36 82 C 30 74 46 66 38 56 C 30 46 48 40 40 28 C 36 20 42 12 30 10 Z")
    doc.add(path(ribbon, doc.linear_us([(0, WHITE), (60, PASTE), (100, mix(MINT, TEAL, 0.3))], 10, 10, 46, 90),
                 stroke(3.5, mix(OUTLINE, TEAL, 0.45))))
    doc.add(path("M 28 18 C 20 26 24 32 30 38", "none", stroke(4, mix(TEAL, WHITE, 0.35))))
    doc.add(ellipse(24, 58, 4, 7, WHITE, alpha(0.9)))
    if paste_glow:
        for cx, cy, r in ((12, 8, 9), (44, 104, 7), (8, 110, 6)):
            doc.add(path(sparkle_path(cx, cy, r), WHITE, stroke(1.5, mix(OUTLINE, SUNNY, 0.4))))


def toothbrush():
    doc = Doc(120, 240)
    draw_toothbrush(doc)
    return doc


def toothbrush_pressed():
    # Held: tipped towards the face, with a gleam on the paste.
    doc = Doc(120, 240)
    doc.add(ellipse(60, 120, 58, 118, SUNNY, alpha(0.25)))
    doc.open_group("rotate(-12 60 120)")
    draw_toothbrush(doc, paste_glow=True)
    doc.close_group()
    return doc


# ---- cup of water (180 x 190) ------------------------------------------------------------------

def draw_cup(doc):
    body = "M 24 46 L 40 170 Q 42 182 56 182 L 114 182 Q 128 182 130 170 L 146 46 Z"
    handle = "M 140 72 C 176 70 178 138 132 140"
    doc.add(path(handle, "none", stroke(26, OUTLINE)))
    doc.add(path(handle, "none", stroke(16, light(CORAL, 0.25))))
    doc.add(path(body, doc.linear_us([(0, light(SKY, 0.55)), (45, SKY), (100, dark(SKY, 0.22))], 24, 0, 146, 0),
                 stroke(SW)))
    # polka dots and a shine strip
    for cx, cy, r in ((58, 104, 9), (98, 130, 11), (86, 80, 7), (66, 152, 7), (118, 100, 6)):
        doc.add(circle(cx, cy, r, WHITE, alpha(0.8)))
    doc.add(path("M 40 62 L 50 160", "none", stroke(8, WHITE) + ' stroke-opacity="0.55"'))
    # the rim and the water inside it
    doc.add(ellipse(85, 46, 62, 16, light(SKY, 0.4), stroke(SW)))
    doc.add(ellipse(85, 49, 52, 10, doc.linear([(0, light(WATER, 0.35)), (100, WATER)]), stroke(2.5, WATER_EDGE)))
    doc.add(ellipse(66, 47, 14, 3.5, WHITE, alpha(0.85)))
    # a couple of bubbles rising off the water
    for cx, cy, r in ((104, 26, 7), (118, 12, 4.5)):
        doc.add(circle(cx, cy, r, WHITE, alpha(0.5) + " " + stroke(2.5, WATER_EDGE)))
        doc.add(circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, WHITE))


def cup():
    doc = Doc(180, 190)
    draw_cup(doc)
    return doc


# ---- towel (200 x 170): folded, with stripes ------------------------------------------------------

TOWEL = light(CORAL, 0.2)


def draw_towel(doc, crumpled=False):
    if crumpled:
        back = "M 24 44 Q 60 28 100 40 Q 140 26 178 42 L 184 138 Q 142 152 100 138 Q 58 152 18 138 Z"
        front = "M 30 60 Q 64 46 100 58 Q 136 46 172 60 L 176 124 Q 138 136 100 124 Q 62 136 26 124 Z"
    else:
        back = "M 22 40 Q 100 30 178 40 L 182 140 Q 100 150 18 140 Z"
        front = "M 28 58 Q 100 50 172 58 L 174 122 Q 100 130 26 122 Z"
    doc.add(path(back, doc.linear_us([(0, light(TOWEL, 0.35)), (100, dark(TOWEL, 0.2))], 0, 30, 0, 150),
                 stroke(SW)))
    doc.add(path(front, doc.linear_us([(0, light(TOWEL, 0.5)), (100, TOWEL)], 0, 50, 0, 130), stroke(SW)))
    # stripes across the fold
    for x, colour in ((62, WHITE), (76, SUNNY), (124, SUNNY), (138, WHITE)):
        wob = 6 if crumpled else 0
        doc.add(path("M %d %d Q %d 90 %d %d" % (x, 56 if not crumpled else 52 + (x % 3) * 2, x + wob, x, 126),
                     "none", stroke(7, colour)))
    # the soft loop texture at the hems
    for i in range(9):
        x = 34 + i * 17
        doc.add(circle(x, 142 if not crumpled else 140, 3.2, WHITE, alpha(0.7)))
    doc.add(path("M 36 66 Q 100 58 164 66", "none", stroke(5, WHITE) + ' stroke-opacity="0.6"'))


def towel():
    doc = Doc(200, 170)
    draw_towel(doc)
    return doc


def towel_pressed():
    doc = Doc(200, 170)
    draw_towel(doc, crumpled=True)
    return doc


# ---- foam (220 x 140) and a water drop (44 x 60): marks on the face, soft edges ------------------

def foam():
    doc = Doc(220, 140)
    edge = mix(SKY, "#7FA8C4", 0.5)
    puffs = [(46, 78, 30), (82, 58, 34), (124, 56, 36), (164, 74, 32), (108, 90, 34), (64, 100, 24),
             (150, 102, 24), (28, 100, 16), (192, 100, 16)]
    for cx, cy, r in puffs:
        doc.add(circle(cx, cy, r, edge, stroke(5, edge) + ' fill-opacity="0.6" stroke-opacity="0.6"'))
    for cx, cy, r in puffs:
        doc.add(circle(cx, cy, r, doc.radial_us([(0, WHITE), (70, WHITE), (100, light(SKY, 0.35))],
                                                cx - r * 0.3, cy - r * 0.35, r * 1.3)))
    for cx, cy, r in puffs[:5]:
        doc.add(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.26, r * 0.15, light(SKY, 0.1), alpha(0.8)))
    for cx, cy, r in ((20, 40, 9), (200, 42, 8), (112, 14, 7), (176, 24, 5), (40, 22, 5)):
        doc.add(circle(cx, cy, r, WHITE, alpha(0.55) + " " + stroke(2.5, edge)))
        doc.add(circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, WHITE))
    return doc


def drop_water():
    # a light blue drop ringed in deep blue, so it shows on every skin and on the hair
    doc = Doc(44, 60)
    d = "M 22 4 C 26 16 40 28 40 40 C 40 51 32 57 22 57 C 12 57 4 51 4 40 C 4 28 18 16 22 4 Z"
    doc.add(path(d, doc.radial_us([(0, "#F2FBFF", 0.95), (60, light(WATER, 0.45), 0.92), (100, WATER, 0.95)],
                                  16, 34, 30), stroke(4, svgkit.WATER_INK)))
    doc.add(ellipse(15, 38, 4.5, 8, WHITE, alpha(0.95) + ' transform="rotate(20 15 38)"'))
    doc.add(circle(28, 48, 2.5, WHITE, alpha(0.8)))
    return doc


# ---- the pointing hand over the next tool (140 x 150, finger down) --------------------------------

def hint_hand():
    doc = Doc(140, 150)
    skin = SKINS[0]
    fill = doc.lit(skin, 70, 60, 60)
    doc.add(circle(66, 118, 24, SUNNY, alpha(0.35)))
    outlined(doc, [
        ("rect", (34, 26, 74, 56, 24), fill),        # the back of the hand
        ("rect", (44, 56, 26, 84, 13), fill),        # the pointing finger
    ])
    # three curled fingers along the palm side, and the thumb folded over them
    for i, y in enumerate((50, 64, 78)):
        doc.add(rect(70, y - 8, 40, 17, fill, 8.5, stroke(4)))
    doc.add(path("M 46 52 Q 60 40 86 46", "none", stroke(4, dark(skin, 0.3))))
    doc.add(rect(48, 118, 18, 15, light(skin, 0.55), 7, alpha(0.85)))  # the fingernail
    doc.add(ellipse(52, 36, 11, 6, WHITE, alpha(0.5)))
    # a sky cuff at the wrist
    doc.add(rect(30, 6, 82, 24, light(SKY, 0.2), 12, stroke(SW)))
    doc.add(path("M 42 14 L 100 14", "none", stroke(4, WHITE) + ' stroke-opacity="0.7"'))
    return doc


def pictures():
    return {
        "props/toothbrush.svg": toothbrush(),
        "props/toothbrush_pressed.svg": toothbrush_pressed(),
        "props/cup.svg": cup(),
        "props/towel.svg": towel(),
        "props/towel_pressed.svg": towel_pressed(),
        "props/foam.svg": foam(),
        "props/drop_water.svg": drop_water(),
        "props/hint_hand.svg": hint_hand(),
    }


def main():
    svgkit.write_module_pictures(pictures())


if __name__ == "__main__":
    main()
