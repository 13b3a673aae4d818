#!/usr/bin/env python3
"""The snack scene: its kitchen, the table with a checked cloth, the plates the choices sit on,
an apple, a cookie, glasses of milk and juice with straws (whole for the choices, in parts for
the glass that flies to the mouth), the crumbs a meal leaves, the napkin and the baby's bib.

Usage: scripts/art/snack_props.py [data/art]    writes data/art/snack/*.svg and bg/snack_kitchen.svg
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

import backdrop  # noqa: E402
import backgrounds  # noqa: E402
import svgkit  # noqa: E402
from svgkit import (OUTLINE, WHITE, SKY, MINT, PINK, SUNNY, CORAL, TEAL, PEACH, Doc, circle,  # noqa: E402
                    ellipse, path, rect, stroke, alpha, light, dark, mix, sparkle_path, heart_path, f)

SW = 5
MILK = "#FFFDF7"
JUICE = "#FFB347"
APPLE = "#FF6F6F"
LEAF = "#7CCB7A"
DOUGH = "#E9B872"
CHOC = "#7A4A3A"
GLASS = "#E8F6FF"


# ---- the kitchen behind the table (600 x 1000) ---------------------------------------------------

def snack_kitchen():
    doc = backgrounds.kitchen()
    # a round wall clock and a hanging lamp make it this scene's kitchen
    doc.add(circle(520, 90, 46, doc.lit(WHITE, 520, 90, 46), stroke(SW)))
    doc.add(circle(520, 90, 38, "none", stroke(6, light(CORAL, 0.2))))
    doc.add(path("M 520 90 L 520 64 M 520 90 L 538 100", "none", stroke(5)))
    doc.add(circle(520, 90, 5, OUTLINE))
    doc.add(path("M 80 0 L 80 70", "none", stroke(4)))
    backdrop.line_on(doc, 80, 0, 80, backdrop.TOP, OUTLINE, 4)  # the cord hangs from higher up
    doc.add(path("M 40 110 Q 80 56 120 110 Z", doc.lit(TEAL, 80, 96, 40), stroke(SW)))
    doc.add(ellipse(80, 112, 16, 8, light(SUNNY, 0.3), stroke(3)))
    doc.add(path("M 30 118 L 130 118 L 160 250 L 0 250 Z", SUNNY, alpha(0.18)))
    return doc


# ---- the table (640 x 420): the top edge at the top of the picture ------------------------------

def table():
    """The table under its checked cloth: a little wider than the frame, so a wider screen shows
    the cloth's own sides, outlined, rather than a cut."""
    doc = Doc(640, 420)
    cloth = light(CORAL, 0.55)
    doc.add(rect(0, 6, 640, 414, doc.linear([(0, light(cloth, 0.3)), (100, cloth)])))
    # gingham: pale stripes both ways, darker where they cross; the frame's part as it was
    for x in range(-40, 640, 60):
        doc.add(rect(x, 8, 30, 412, WHITE, 0, alpha(0.45)))
    for y in range(20, 420, 60):
        doc.add(rect(0, y, 640, 30, WHITE, 0, alpha(0.35)))
    # the cloth's front hem falls in scallops over the table's edge
    d = "M -93.3 300"
    for i in range(8):
        x0 = -93.3 + i * 103.3
        d += " Q %s 350 %s 300" % (f(x0 + 51.6), f(x0 + 103.3))
    doc.add(path(d, "none", stroke(6, dark(cloth, 0.25))))
    doc.add(path("M -10 14 L 650 14", "none", stroke(8, WHITE) + ' stroke-opacity="0.7"'))
    # outlined at the picture's sides and foot too, so where a wider or taller screen shows the
    # room past the frame the cloth ends in an edge of its own
    doc.add(rect(SW / 2, 6, 640 - SW, 414 - SW / 2, "none", 0, stroke(SW)))
    return doc


def plate():
    doc = Doc(150, 150)
    doc.add(ellipse(75, 84, 70, 58, dark(CORAL, 0.2), alpha(0.25)))
    doc.add(ellipse(75, 78, 68, 56, doc.lit(WHITE, 75, 78, 68, 0, 0.12), stroke(SW)))
    doc.add(ellipse(75, 78, 48, 38, "none", stroke(6, light(TEAL, 0.45))))
    doc.add(ellipse(52, 58, 16, 7, WHITE, alpha(0.8)))
    return doc


# ---- food -------------------------------------------------------------------------------------------

def apple():
    doc = Doc(120, 120)
    body = ("M 60 34 C 30 20 8 40 12 70 C 16 100 40 114 60 104 C 80 114 104 100 108 70 "
            "C 112 40 90 20 60 34 Z")
    doc.add(path(body, doc.lit(APPLE, 60, 68, 50), stroke(SW)))
    doc.add(path("M 60 36 Q 62 20 70 10", "none", stroke(7)))
    doc.add(path("M 66 24 Q 88 6 104 18 Q 88 34 66 24 Z", doc.lit(LEAF, 86, 20, 20), stroke(4)))
    doc.add(ellipse(36, 54, 10, 16, WHITE, alpha(0.55)))
    doc.add(ellipse(40, 80, 4, 6, WHITE, alpha(0.4)))
    return doc


def cookie():
    doc = Doc(120, 120)
    doc.add(circle(60, 62, 50, doc.lit(DOUGH, 60, 62, 50), stroke(SW)))
    doc.add(circle(60, 62, 40, "none", stroke(4, light(DOUGH, 0.35)) + ' stroke-dasharray="3 16"'))
    for x, y, r in ((42, 44, 8), (74, 40, 7), (58, 66, 9), (86, 70, 7), (38, 80, 7), (66, 92, 6)):
        doc.add(ellipse(x, y, r, r * 0.8, CHOC))
        doc.add(ellipse(x - 2, y - 2, r * 0.35, r * 0.25, light(CHOC, 0.4)))
    doc.add(ellipse(38, 36, 12, 6, WHITE, alpha(0.35)))
    return doc


# ---- drinks: a glass with a straw; the liquid is its own picture for the glass that drains ----------

GLASS_BODY = "M 20 46 L 30 150 Q 31 160 42 160 L 88 160 Q 99 160 100 150 L 110 46 Z"


def draw_straw(doc):
    doc.add(path("M 74 118 L 84 20 L 104 4", "none", stroke(14 + 2 * 4)))
    doc.add(path("M 74 118 L 84 20 L 104 4", "none", stroke(14, WHITE)))
    for y in (30, 52, 74, 96):
        doc.add(path("M %s %s L %s %s" % (f(75 + (118 - y) * 0.1), f(y), f(90 + (118 - y) * 0.1), f(y + 6)),
                     "none", stroke(6, CORAL)))


def draw_liquid(doc, colour, top=70):
    d = "M %s %s L 32 148 Q 33 156 43 156 L 87 156 Q 97 156 98 148 L %s %s Z" % (
        f(20 + (top - 46) * 0.1 + 3), f(top), f(110 - (top - 46) * 0.1 - 3), f(top))
    doc.add(path(d, doc.linear([(0, light(colour, 0.3)), (100, colour)])))
    doc.add(ellipse(65, top, 42, 6, light(colour, 0.5)))


def draw_glass_front(doc):
    doc.add(path(GLASS_BODY, GLASS, alpha(0.28) + " " + stroke(SW)))
    doc.add(ellipse(65, 46, 45, 9, "none", stroke(4)))
    doc.add(path("M 34 60 L 42 146", "none", stroke(7, WHITE) + ' stroke-opacity="0.8"'))
    doc.add(path("M 98 70 L 93 120", "none", stroke(4, WHITE) + ' stroke-opacity="0.6"'))


def full_glass(colour):
    doc = Doc(130, 170)
    draw_straw(doc)
    draw_liquid(doc, colour)
    draw_glass_front(doc)
    return doc


def liquid(colour):
    doc = Doc(130, 170)
    draw_liquid(doc, colour)
    return doc


def empty_glass():
    doc = Doc(130, 170)
    draw_straw(doc)
    draw_glass_front(doc)
    return doc


# ---- what a meal leaves, and what wipes it ----------------------------------------------------------

def crumbs():
    doc = Doc(120, 70)
    bits = ((18, 30, 7), (34, 44, 5), (50, 26, 6), (64, 48, 8), (80, 30, 5), (96, 44, 7), (44, 58, 4),
            (74, 60, 5), (104, 24, 4), (26, 56, 4))
    for x, y, r in bits:
        doc.add(path("M %s %s L %s %s L %s %s L %s %s Z" % (f(x - r), f(y), f(x), f(y - r * 0.9), f(x + r), f(y - r * 0.2),
                                                            f(x + r * 0.3), f(y + r)),
                     doc.lit(light(DOUGH, 0.3), x, y, r), stroke(3, svgkit.MARK_INK)))
    return doc


def draw_napkin(doc, held=False):
    base = light(SKY, 0.25)
    if held:
        body = "M 22 40 Q 80 14 140 36 Q 152 90 132 132 Q 80 150 26 130 Q 8 86 22 40 Z"
    else:
        body = "M 14 30 L 146 22 L 150 128 L 12 138 Z"
    doc.add(path(body, doc.lit(base, 80, 80, 80), stroke(SW)))
    # a folded corner and a little stitched heart
    doc.add(path("M 146 22 L 150 70 L 104 26 Z" if not held else "M 120 32 Q 138 52 132 74 Q 116 52 120 32 Z",
                 light(base, 0.5), stroke(4)))
    doc.add(path(heart_path(62, 86, 16), light(PINK, 0.1), stroke(3, dark(PINK, 0.3))))
    doc.add(path("M 24 120 L 136 112" if not held else "M 34 120 Q 80 132 124 118", "none",
                 stroke(3, WHITE) + ' stroke-dasharray="6 8"'))


def napkin():
    doc = Doc(160, 160)
    draw_napkin(doc)
    return doc


def napkin_pressed():
    doc = Doc(160, 160)
    doc.add(ellipse(80, 84, 78, 72, SUNNY, alpha(0.3)))
    draw_napkin(doc, held=True)
    return doc


def bib():
    doc = Doc(200, 130)
    d = "M 20 12 Q 100 40 180 12 Q 196 70 150 112 Q 100 130 50 112 Q 4 70 20 12 Z"
    doc.add(path(d, doc.lit(WHITE, 100, 60, 90, 0, 0.1), stroke(SW)))
    doc.add(path("M 30 22 Q 100 48 170 22", "none", stroke(8, light(CORAL, 0.3))))
    doc.add(path(heart_path(100, 78, 20), doc.lit(light(CORAL, 0.25), 100, 76, 22), stroke(4)))
    for x, y in ((50, 70), (150, 70), (70, 100), (130, 100)):
        doc.add(circle(x, y, 5, light(SKY, 0.1)))
    return doc


def pictures():
    return {
        "bg/snack_kitchen.svg": snack_kitchen(),
        "snack/table.svg": table(),
        "snack/plate.svg": plate(),
        "snack/apple.svg": apple(),
        "snack/cookie.svg": cookie(),
        "snack/milk_glass.svg": full_glass(MILK),
        "snack/juice_glass.svg": full_glass(JUICE),
        "snack/glass.svg": empty_glass(),
        "snack/milk.svg": liquid(MILK),
        "snack/juice.svg": liquid(JUICE),
        "snack/crumbs.svg": crumbs(),
        "snack/napkin.svg": napkin(),
        "snack/napkin_pressed.svg": napkin_pressed(),
        "snack/bib.svg": bib(),
    }


def main():
    svgkit.write_module_pictures(pictures())


if __name__ == "__main__":
    main()
