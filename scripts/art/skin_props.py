#!/usr/bin/env python3
"""The skin-care and cream scenes: the baby's bare body in a nappy (so rashes and creams show on
skin), the marks drawn on it (pimples and the spots they leave, healed spots, rashes, freckles,
ointment, cream blobs, damp sheen), the tools (cotton bud, spray, healing tube, sponge, powder
puff and its cloud, cream jars, cotton pad, washcloth), a pulsing hint ring and the two rooms.

Usage: scripts/art/skin_props.py [data/art]    writes data/art/skin/*.svg
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

import svgkit  # noqa: E402
from svgkit import (OUTLINE, WHITE, SKY, MINT, PEACH, PINK, LILAC, SUNNY, CORAL, TEAL, GRAPE, SKINS,  # noqa: E402
                    Doc, circle, ellipse, path, rect, stroke, alpha, light, dark, mix, rounded_star,
                    sparkle_path, heart_path, outlined_stroke, write_pictures, f)
import backdrop  # noqa: E402
import baby  # noqa: E402
import props  # noqa: E402

SW = 5
RASH = "#FF8FA8"
CREAM = "#FFFDF7"
CREAM_EDGE = "#E6D9CF"
OINTMENT = "#FFF4D6"
WATER = "#8FD3F5"
WATER_EDGE = "#4FA6D6"
NAPPY = WHITE


# ---- the bare body in a nappy (360 x 360, the same frame as the baby's body) -------------------

def draw_bare_body(doc, skin, sw):
    shade = baby.skin_shade(skin)
    lit = lambda cx, cy, r: doc.lit(skin, cx, cy, r)  # noqa: E731
    # legs and feet behind the torso
    for x in (106, 198):
        doc.add(rect(x, 226, 56, 90, lit(x + 28, 262, 60), 28, stroke(sw)))
    for fx in (128, 232):
        doc.add(ellipse(fx, 328, 44, 25, lit(fx, 328, 44), stroke(sw)))
        doc.add(ellipse(fx - 14, 319, 13, 6, WHITE, alpha(0.35)))
    # chubby arms, held out a little
    for arm, hand in (("M 112 132 Q 72 146 50 186", (44, 194)), ("M 248 132 Q 288 146 310 186", (316, 194))):
        for item in outlined_stroke(arm, skin, 58, sw):
            doc.add(item)
        doc.add(circle(hand[0], hand[1], 31, lit(hand[0], hand[1], 31), stroke(sw)))
        doc.add(ellipse(hand[0] - 9, hand[1] - 12, 10, 6, WHITE, alpha(0.4)))
    torso = ("M 180 48 C 262 48 294 118 294 190 C 294 262 252 298 180 298 "
             "C 108 298 66 262 66 190 C 66 118 98 48 180 48 Z")
    doc.add(path(torso, doc.lit(skin, 180, 170, 130, lift=0.4, drop=0.16), stroke(sw)))
    # tummy button and a soft highlight
    doc.add(ellipse(180, 196, 7, 5, shade))
    doc.add(path("M 96 130 Q 86 160 86 196", "none", stroke(11, WHITE) + ' stroke-opacity="0.4"'))
    # the nappy over the hips, with a teal band and tabs
    nappy = "M 74 224 Q 180 248 286 224 Q 284 288 226 300 L 134 300 Q 76 288 74 224 Z"
    doc.add(path(nappy, doc.linear([(0, WHITE), (100, "#EEF4F6")]), stroke(sw)))
    doc.add(path("M 80 236 Q 180 258 280 236", "none", stroke(10, light(TEAL, 0.35))))
    for x in (96, 264):
        doc.add(rect(x - 12, 232, 24, 18, light(SUNNY, 0.2), 6, stroke(sw * 0.7)))
    for cx, cy in ((150, 276), (208, 280), (180, 262)):
        doc.add(path(rounded_star(cx, cy, 9, 4.5), light(SKY, 0.1)))


# ---- marks on the skin -----------------------------------------------------------------------------

# Each mark comes in one picture a skin (0 light, 1 medium, 2 dark) so that it stands out from the
# skin under it by at least 3:1 (tests/art/mark_contrast_test.cpp measures it on the screen):
# deeper reds and browns on the lighter skins, and on the darkest skin near-black rims and dots
# with light highlights. Per skin: the body colour, the rim round it.
PIMPLE = (("#C83E54", "#7A2030"), ("#A82E44", "#5A1A26"), ("#C8404E", "#2E0A10"))
SPOT = ("#8E2436", "#6A1826", "#1E0A0A")   # drawn at 0.8 alpha by the scene
RASH_BUMP = (("#D04A64", "#8A2038"), ("#B03050", "#5A1A26"), ("#FFD3DE", "#2E0C14"))
FRECKLE_DOT = ("#7A4A30", "#55321F", "#24140C")


def pimple(skin):
    body, rim = PIMPLE[skin]
    doc = Doc(44, 44)
    doc.add(circle(22, 22, 15, doc.radial_us([(0, light(body, 0.4)), (55, body), (100, dark(body, 0.25))], 17, 16, 18),
                   stroke(3.5, rim)))
    # a white head with a highlight: it shows on the darkest skin as well
    doc.add(circle(20, 19, 5.5, "#FFF6EE", alpha(0.95)))
    doc.add(circle(18.5, 17.5, 2, WHITE))
    return doc


def pimple_spot(skin):
    # the flat spot a pimple leaves: red on the lighter skins, a dark mark on the darkest
    doc = Doc(40, 40)
    doc.add(circle(20, 20, 13, SPOT[skin], alpha(0.35)))
    doc.add(circle(20, 20, 11, SPOT[skin], alpha(0.95)))
    return doc


def pimple_healed():
    # all better: a faint glow with a tiny sparkle
    doc = Doc(40, 40)
    doc.add(circle(20, 20, 13, "#FFF0E8", alpha(0.55)))
    doc.add(path(sparkle_path(20, 20, 9, 0.25), WHITE, alpha(0.9)))
    return doc


def rash(skin):
    # a soft pink blotch of little bumps, each ringed so the cluster reads on every skin
    fill, rim = RASH_BUMP[skin]
    doc = Doc(96, 76)
    doc.add(ellipse(48, 38, 40, 29, RASH, alpha(0.3)))
    for cx, cy, r in ((28, 30, 9), (47, 21, 8), (65, 31, 10), (37, 49, 9), (58, 52, 8), (76, 46, 6.5), (19, 45, 6.5),
                      (49, 37, 7), (82, 28, 5), (14, 30, 4.5)):
        doc.add(circle(cx, cy, r, doc.radial_us([(0, light(fill, 0.2)), (100, fill)], cx - 2, cy - 2, r),
                       stroke(3, rim)))
        doc.add(circle(cx - r * 0.3, cy - r * 0.35, r * 0.22, WHITE, alpha(0.7)))
    return doc


def freckles(skin):
    # across the nose and the upper cheeks; the middle stays clear for the nose
    doc = Doc(200, 70)
    dots = [(18, 30, 5), (34, 22, 4.5), (32, 42, 5), (50, 32, 5), (48, 50, 4), (64, 24, 4), (66, 42, 4.5),
            (182, 30, 5), (166, 22, 4.5), (168, 42, 5), (150, 32, 5), (152, 50, 4), (136, 24, 4),
            (134, 42, 4.5), (92, 20, 3.5), (108, 20, 3.5), (100, 12, 3)]
    for cx, cy, r in dots:
        doc.add(circle(cx, cy, r, FRECKLE_DOT[skin]))
    return doc


def ointment():
    doc = Doc(130, 100)
    d = ("M 22 56 C 10 34 40 14 62 24 C 80 8 116 22 108 46 C 126 60 110 88 84 82 "
         "C 66 96 34 92 30 76 C 14 76 12 62 22 56 Z")
    doc.add(path(d, doc.radial_us([(0, WHITE), (55, OINTMENT), (100, mix(OINTMENT, SUNNY, 0.4))], 50, 36, 80),
                 stroke(3, mix(CREAM_EDGE, SUNNY, 0.3))))
    doc.add(path("M 48 40 Q 64 30 84 38", "none", stroke(7, WHITE) + ' stroke-opacity="0.9"'))
    doc.add(circle(92, 60, 5, WHITE, alpha(0.8)))
    return doc


def cream_blob():
    doc = Doc(110, 84)
    d = ("M 16 50 C 6 30 30 12 50 20 C 62 4 94 10 94 34 C 108 44 100 72 76 70 "
         "C 62 84 30 80 26 66 C 14 66 10 56 16 50 Z")
    doc.add(path(d, doc.radial_us([(0, WHITE), (70, CREAM), (100, CREAM_EDGE)], 44, 32, 70), stroke(5, OUTLINE)))
    # a swirl on top
    doc.add(path("M 40 46 C 40 30 70 28 70 44 C 70 56 50 58 50 46 C 50 40 58 40 60 44", "none",
                 stroke(4, CREAM_EDGE)))
    doc.add(ellipse(36, 30, 9, 5, WHITE, alpha(0.95)))
    return doc


def damp():
    # a wet sheen on the skin, for the towel
    doc = Doc(90, 70)
    doc.add(ellipse(45, 35, 38, 26, doc.radial_us([(0, WHITE, 0.95), (60, light(WATER, 0.6), 0.9),
                                                   (100, light(WATER, 0.3), 0.85)], 38, 28, 44), stroke(5, svgkit.WATER_INK)))
    doc.add(ellipse(32, 26, 10, 5, WHITE, alpha(0.85) + ' transform="rotate(-25 32 26)"'))
    doc.add(circle(60, 44, 3.5, WHITE, alpha(0.8)))
    return doc


def hint_ring():
    doc = Doc(120, 120)
    doc.add(circle(60, 60, 48, "none", stroke(9, SUNNY) + ' stroke-opacity="0.85"'))
    doc.add(circle(60, 60, 48, "none", stroke(3, WHITE) + ' stroke-dasharray="10 12"'))
    doc.add(circle(60, 60, 36, SUNNY, alpha(0.15)))
    return doc


# ---- tools -------------------------------------------------------------------------------------------

def cotton_bud():
    doc = Doc(80, 220)
    stick = doc.linear_us([(0, light(SKY, 0.5)), (100, dark(SKY, 0.15))], 30, 0, 50, 0)
    doc.add(rect(32, 44, 16, 132, stick, 8, stroke(SW)))
    for cy in (34, 186):
        doc.add(ellipse(40, cy, 24, 30, doc.radial_us([(0, WHITE), (70, WHITE), (100, "#E8EEF2")], 32, cy - 10, 34),
                        stroke(SW)))
        for dx, dy in ((-8, -10), (6, -4), (-4, 8), (8, 12)):
            doc.add(circle(40 + dx, cy + dy, 3, "#E4ECF0"))
    doc.add(path("M 36 60 L 36 160", "none", stroke(4, WHITE) + ' stroke-opacity="0.7"'))
    return doc


def spray():
    doc = Doc(130, 210)
    body = doc.linear_us([(0, light(TEAL, 0.5)), (55, light(TEAL, 0.15)), (100, dark(TEAL, 0.15))], 24, 0, 106, 0)
    doc.add(rect(26, 84, 78, 118, body, 26, stroke(SW)))
    doc.add(rect(40, 118, 50, 48, WHITE, 12, stroke(SW * 0.7)))
    doc.add(path(heart_path(65, 142, 13), CORAL, stroke(2.5)))
    doc.add(rect(48, 60, 34, 28, light(SUNNY, 0.2), 6, stroke(SW)))
    doc.add(path("M 44 62 L 44 30 Q 44 20 56 20 L 104 20 L 104 40 L 66 40 L 66 62 Z", doc.lit(CORAL, 70, 34, 40),
                 stroke(SW)))
    doc.add(rect(100, 22, 14, 16, light(CORAL, 0.3), 4, stroke(SW * 0.7)))
    for cx, cy, r in ((122, 12, 3), (124, 26, 2.5), (120, 40, 2)):
        doc.add(circle(cx, cy, r, WATER, alpha(0.9)))
    doc.add(path("M 36 100 L 36 186", "none", stroke(7, WHITE) + ' stroke-opacity="0.5"'))
    return doc


def cream_tube():
    doc = Doc(100, 220)
    tube = doc.linear_us([(0, light(PINK, 0.5)), (55, PINK), (100, dark(PINK, 0.2))], 16, 0, 84, 0)
    doc.add(path("M 14 24 L 86 24 L 80 150 Q 76 164 62 168 L 38 168 Q 24 164 20 150 Z", tube, stroke(SW)))
    doc.add(path("M 12 14 L 88 14 L 88 30 L 12 30 Z", light(PINK, 0.3), stroke(SW)))
    for x in (24, 36, 48, 60, 72):
        doc.add(path("M %d 17 L %d 27" % (x, x), "none", stroke(2.5, dark(PINK, 0.3))))
    doc.add(rect(38, 166, 24, 18, WHITE, 4, stroke(SW)))
    doc.add(rect(34, 182, 32, 30, doc.lit(TEAL, 50, 196, 20), 8, stroke(SW)))
    doc.add(path(rounded_star(50, 92, 22, 10), doc.lit(SUNNY, 50, 92, 22), stroke(3)))
    doc.add(path("M 26 40 L 30 140", "none", stroke(7, WHITE) + ' stroke-opacity="0.5"'))
    return doc


def sponge():
    doc = Doc(170, 120)
    d = "M 22 34 Q 20 16 42 16 L 128 16 Q 150 16 150 36 L 150 86 Q 150 104 128 104 L 42 104 Q 20 104 20 86 Z"
    doc.add(path(d, doc.linear_us([(0, light(SUNNY, 0.4)), (100, mix(SUNNY, "#F5C84A", 0.5))], 0, 16, 0, 104),
                 stroke(SW)))
    doc.add(path("M 22 78 L 150 78 L 150 86 Q 150 104 128 104 L 42 104 Q 20 104 20 86 Z", light(MINT, 0.1),
                 stroke(SW)))
    for cx, cy, r in ((46, 38, 6), (74, 30, 4), (98, 44, 7), (128, 34, 5), (60, 58, 5), (118, 60, 4), (86, 62, 3.5)):
        doc.add(circle(cx, cy, r, mix(SUNNY, "#E0A93A", 0.45), alpha(0.8)))
    for cx, cy, r in ((150, 14, 11), (164, 34, 7)):
        props.bubble(doc, cx - 4, cy + 4, r, 2.5)
    return doc


def puff(pressed=False):
    doc = Doc(170, 130)
    squash = 0.85 if pressed else 1.0
    cy = 70 + (6 if pressed else 0)
    doc.add(ellipse(85, cy, 72, 46 * squash, doc.radial_us([(0, WHITE), (55, light(PINK, 0.45)), (100, PINK)],
                                                           60, cy - 24, 90), stroke(SW)))
    doc.add(ellipse(85, cy - 12 * squash, 54, 22 * squash, light(PINK, 0.25), stroke(SW * 0.7)))
    # the ribbon handle
    doc.add(path("M 56 %s Q 85 %s 114 %s" % (f(cy - 22), f(cy - 48), f(cy - 22)), "none", stroke(12, OUTLINE)))
    doc.add(path("M 56 %s Q 85 %s 114 %s" % (f(cy - 22), f(cy - 48), f(cy - 22)), "none", stroke(6, CORAL)))
    for cx, cyy in ((40, cy + 18), (130, cy + 18), (85, cy + 30), (62, cy + 28), (108, cy + 28)):
        doc.add(circle(cx, cyy, 3, WHITE, alpha(0.9)))
    return doc


def powder_cloud():
    doc = Doc(220, 160)
    puffs = [(60, 96, 38), (104, 74, 44), (152, 92, 40), (110, 116, 36), (176, 118, 24), (40, 124, 22)]
    edge = light(PINK, 0.1)
    for cx, cy, r in puffs:
        doc.add(circle(cx, cy, r, edge, stroke(4, edge) + ' fill-opacity="0.7" stroke-opacity="0.7"'))
    for cx, cy, r in puffs:
        doc.add(circle(cx, cy, r, doc.radial_us([(0, WHITE), (70, WHITE), (100, light(PINK, 0.55))],
                                                cx - r * 0.3, cy - r * 0.3, r * 1.2)))
    for cx, cy, r in ((30, 50, 6), (196, 46, 7), (120, 22, 5), (170, 30, 4), (70, 30, 4)):
        doc.add(path(sparkle_path(cx, cy, r * 1.6, 0.25), SUNNY, stroke(1.5, WHITE)))
    return doc


def draw_jar(doc, colour, lid_on, scoop=False):
    """A round cream jar, 170 x 160: a lid on top, or open with cream heaped in it."""
    doc.add(path("M 22 66 L 30 136 Q 34 150 50 150 L 120 150 Q 136 150 140 136 L 148 66 Z",
                 doc.linear_us([(0, light(colour, 0.5)), (55, colour), (100, dark(colour, 0.22))], 22, 0, 148, 0),
                 stroke(SW)))
    doc.add(rect(46, 86, 78, 42, WHITE, 12, stroke(SW * 0.7)))
    doc.add(path(heart_path(85, 107, 12), light(CORAL, 0.1), stroke(2.5)))
    doc.add(path("M 36 76 L 42 134", "none", stroke(7, WHITE) + ' stroke-opacity="0.5"'))
    if lid_on:
        doc.add(rect(16, 40, 138, 32, doc.lit(light(colour, 0.25), 60, 46, 70), 14, stroke(SW)))
        doc.add(rect(60, 22, 50, 22, light(SUNNY, 0.2), 10, stroke(SW)))
        doc.add(path("M 30 50 L 140 50", "none", stroke(5, WHITE) + ' stroke-opacity="0.6"'))
    else:
        doc.add(ellipse(85, 66, 64, 14, light(colour, 0.3), stroke(SW)))
        heap = "M 32 66 Q 36 40 60 42 Q 70 22 92 30 Q 118 26 122 46 Q 140 50 138 66 Z"
        doc.add(path(heap, doc.radial_us([(0, WHITE), (80, CREAM), (100, CREAM_EDGE)], 70, 36, 70),
                     stroke(3, CREAM_EDGE)))
        doc.add(path("M 66 50 C 70 36 98 38 96 50", "none", stroke(3.5, CREAM_EDGE)))
        doc.add(ellipse(62, 44, 8, 4, WHITE))


def jar(colour, lid_on):
    doc = Doc(170, 160)
    draw_jar(doc, colour, lid_on)
    return doc


def cotton_pad(pressed=False):
    doc = Doc(150, 150)
    r = 58 if not pressed else 54
    doc.add(circle(75, 75, r, doc.radial_us([(0, WHITE), (75, WHITE), (100, "#E6EEF2")], 60, 58, r * 1.3),
                   stroke(SW)))
    doc.add(circle(75, 75, r - 14, "none", stroke(2.5, "#DCE6EC") + ' stroke-dasharray="4 8"'))
    for dx, dy in ((-20, -14), (16, -22), (22, 14), (-12, 20), (0, 0)):
        doc.add(circle(75 + dx, 75 + dy, 3, "#E2EAEE"))
    if pressed:
        doc.add(ellipse(90, 90, 20, 12, CREAM_EDGE, alpha(0.6)))
    return doc


def washcloth():
    doc = Doc(180, 150)
    body = "M 20 30 Q 90 18 160 30 L 166 120 Q 90 134 14 120 Z"
    doc.add(path(body, doc.linear_us([(0, light(SKY, 0.45)), (100, dark(SKY, 0.12))], 0, 20, 0, 130), stroke(SW)))
    for y in (48, 72, 96):
        doc.add(path("M 24 %d Q 90 %d 160 %d" % (y, y - 8, y), "none", stroke(4, WHITE) + ' stroke-opacity="0.6"'))
    for cx, cy, r in ((150, 26, 10), (166, 48, 6), (24, 22, 7)):
        props.bubble(doc, cx, cy, r, 2.5)
    for cx, cy in ((60, 128), (120, 128)):
        doc.add(path("M %d %d C %d %d %d %d %d %d" % (cx, cy, cx - 6, cy + 8, cx + 6, cy + 14, cx, cy + 18),
                     WATER, stroke(2, WATER_EDGE)))
    return doc


# ---- the rooms (600 x 1000) -------------------------------------------------------------------------

def _floor(doc, floor, rug, rug_edge):
    wide = backdrop.RIGHT - backdrop.LEFT + 20
    doc.add(rect(backdrop.LEFT - 10, 770, wide, 34, doc.lit(WHITE, 300, 780, 300), 0, stroke(5)))
    doc.add(rect(backdrop.LEFT - 10, 804, wide, backdrop.BOTTOM + 10 - 804,
                 backdrop.box_linear(doc, [(0, light(floor, 0.2)), (100, dark(floor, 0.06))], (-10, 804, 610, 1014)),
                 0, stroke(5)))
    boards = [(x + 50, 806, x + 20, 1000) for x in range(0, 600, 100)]
    for x0, y0, x1, y1 in boards:
        doc.add(path("M %d %d L %d %d" % (x0, y0, x1, y1), "none", stroke(3, dark(floor, 0.12))))
    for x0, y0, x1, y1 in boards:
        backdrop.board_on(doc, x1, y1, *backdrop.beyond(x0, y0, x1, y1, backdrop.BOTTOM), dark(floor, 0.12), 3)
    # one more board on the right; the left's would leave the canvas
    backdrop.line_on(doc, 650, 806, *backdrop.beyond(650, 806, 620, 1000, backdrop.BOTTOM), dark(floor, 0.12), 3)
    doc.add(ellipse(300, 905, 240, 64, doc.linear([(0, light(rug, 0.3)), (100, rug)]), stroke(5)))
    doc.add(ellipse(300, 905, 200, 46, "none", stroke(4, rug_edge) + ' stroke-dasharray="2 14"'))


def _wall_beyond(doc, fill, high, top_colour):
    """The wall carried on beside the frame (the same gradient) and above it (deepening)."""
    width = backdrop.RIGHT - backdrop.LEFT
    doc.add(rect(backdrop.LEFT, 0, width, 800, fill))
    doc.add(rect(backdrop.LEFT, backdrop.TOP, width, -backdrop.TOP, doc.linear([(0, high), (100, top_colour)])))


def vanity_room():
    """A warm peach room with a round mirror, a shelf of little pots and a heart garland. The
    wall and the floor carry on around the frame (backdrop.py)."""
    doc = backdrop.canvas()
    wall = doc.linear([(0, light(PEACH, 0.1)), (100, light(PEACH, 0.45))])
    vignette = lambda: doc.radial_us([(0, WHITE, 0.4), (60, WHITE, 0.1), (100, WHITE, 0)], 300, 450, 420)
    _wall_beyond(doc, wall, PEACH, light(PEACH, 0.1))
    for x in range(-50, backdrop.RIGHT, 50):
        inside = 0 <= x < 600
        doc.add(rect(x, backdrop.TOP, 24, (0 if inside else 800) - backdrop.TOP, WHITE, 0, alpha(0.16)))
    doc.add(rect(backdrop.LEFT, backdrop.TOP, backdrop.RIGHT - backdrop.LEFT, 800 - backdrop.TOP, vignette()))
    # high on the wall: a little framed heart and twinkles
    doc.add(rect(250, -150, 100, 90, doc.lit(WHITE, 300, -105, 60), 12, stroke(5)))
    doc.add(rect(264, -136, 72, 62, light(LILAC, 0.3), 8, stroke(3)))
    doc.add(path(heart_path(300, -104, 18), doc.lit(PINK, 300, -104, 18), stroke(3)))
    for cx, cy in ((100, -60), (500, -120), (-40, 420), (640, 560)):
        props.twinkle(doc, cx, cy, 12, WHITE, 0.8)
    doc.add(rect(0, 0, 600, 800, wall))
    for x in range(0, 600, 50):
        doc.add(rect(x, 0, 24, 800, WHITE, 0, alpha(0.16)))
    doc.add(rect(0, 0, 600, 800, vignette()))
    # heart garland across the top (below the banner strip), its string running on to the walls
    doc.add(path("M -10 130 Q 300 210 610 130", "none", stroke(4)))
    backdrop.string_to_hook(doc, -10, 130, 80 / 310, -1, OUTLINE, 4)
    backdrop.string_to_hook(doc, 610, 130, 80 / 310, 1, OUTLINE, 4)
    for i in range(9):
        t = (i + 0.5) / 9
        x = -10 + 620 * t
        y = 130 + 80 * 4 * t * (1 - t) * 0.5 + 6
        doc.add(path(heart_path(x, y + 14, 14), (PINK, LILAC, SUNNY)[i % 3], stroke(3)))
    for x, c in ((-38, SUNNY), (638, PINK)):
        y = 130 - 28 * 80 / 310 + 6
        doc.add(path(heart_path(x, y + 14, 14), c, stroke(3)))
    # the round mirror, top left, with a shine
    doc.add(circle(110, 330, 82, doc.lit(light(LILAC, 0.2), 110, 330, 82), stroke(6)))
    doc.add(circle(110, 330, 62, doc.linear([(0, light(SKY, 0.6)), (100, SKY)], 0, 0, 100, 100), stroke(4)))
    doc.add(path("M 76 300 L 110 266 M 80 330 L 130 280", "none", stroke(8, WHITE) + ' stroke-opacity="0.75"'))
    # a shelf with pots, right
    doc.add(rect(430, 330, 160, 22, doc.lit(WHITE, 500, 336, 90), 10, stroke(5)))
    for x, w, h, c in ((446, 34, 44, PINK), (490, 40, 30, MINT), (540, 30, 56, LILAC)):
        doc.add(rect(x, 330 - h, w, h, doc.lit(c, x + w / 2, 330 - h / 2, h), 10, stroke(4)))
        doc.add(rect(x + 4, 330 - h - 10, w - 8, 12, light(SUNNY, 0.2), 4, stroke(3)))
    # small wall shelves where the spray and the powder puff wait
    doc.add(rect(-10, 676, 150, 20, doc.lit(WHITE, 60, 680, 80), 8, stroke(5)))
    doc.add(rect(455, 706, 160, 20, doc.lit(WHITE, 530, 710, 80), 8, stroke(5)))
    props.flower(doc, 52, 476, 20, PINK)
    props.flower(doc, 545, 450, 18, LILAC)
    for cx, cy in ((500, 560), (60, 520), (300, 250)):
        props.twinkle(doc, cx, cy, 12, WHITE, 0.8)
    _floor(doc, PEACH, LILAC, WHITE)
    # on the floor below the frame: a pair of slippers
    for x in (250, 320):
        doc.add(ellipse(x, 1110, 26, 44, doc.lit(PINK, x, 1100, 40), stroke(4)))
        doc.add(ellipse(x, 1085, 20, 16, light(PINK, 0.5), stroke(3)))
    return doc


def spa_room():
    """A fresh mint bathroom with a plant, folded towels and soft bubbles; the tiles and the floor
    carry on around the frame."""
    doc = backdrop.canvas()
    tile = 75

    vignette = lambda: doc.radial_us([(0, WHITE, 0.45), (60, WHITE, 0.12), (100, WHITE, 0)], 300, 450, 420)
    backdrop.tiles_beyond(doc, tile, 800, lambda c, r: MINT if (r + c) % 2 == 0 else light(MINT, 0.45), 10, lift=None,
                          clip=False, vignette=vignette, edge=light(MINT, 0.3))
    for x, y, r in ((140, -120, 18), (380, -60, 12), (540, -150, 16), (-36, 250, 12), (640, 520, 13)):
        props.bubble(doc, x, y, r)
    doc.add(rect(0, 0, 600, 800, WHITE))
    for row in range(11):
        for col in range(8):
            y = row * tile
            if y >= 800:
                continue
            colour = MINT if (row + col) % 2 == 0 else light(MINT, 0.45)
            doc.add(rect(col * tile + 2, y + 2, tile - 4, tile - 4, colour, 10))
    doc.add(rect(0, 0, 600, 800, vignette()))
    # a potted plant, top left
    doc.add(path("M 60 400 L 70 470 L 130 470 L 140 400 Z", doc.lit(CORAL, 100, 430, 50), stroke(5)))
    for d in ("M 100 400 Q 60 340 40 300", "M 100 400 Q 100 320 110 270", "M 100 400 Q 150 340 170 300"):
        for item in outlined_stroke(d, dark(MINT, 0.3), 8, 3):
            doc.add(item)
    for cx, cy, rot in ((40, 296, -40), (110, 266, -80), (172, 296, 40), (66, 344, -20), (140, 344, 20)):
        doc.add(ellipse(cx, cy, 32, 15, doc.lit(mix(MINT, TEAL, 0.5), cx, cy, 32), stroke(4)
                        + ' transform="rotate(%d %s %s)"' % (rot, f(cx), f(cy))))
    # small wall shelves where the washcloth and the towel wait
    doc.add(rect(-10, 668, 150, 20, doc.lit(WHITE, 60, 672, 80), 8, stroke(5)))
    doc.add(rect(455, 678, 160, 20, doc.lit(WHITE, 530, 682, 80), 8, stroke(5)))
    # folded towels on a shelf, right
    doc.add(rect(430, 380, 160, 22, doc.lit(WHITE, 500, 386, 90), 10, stroke(5)))
    for i, c in enumerate((LILAC, PINK, SKY)):
        doc.add(rect(446, 344 - i * 30, 126, 34, doc.lit(c, 500, 360 - i * 30, 70), 12, stroke(4)))
        doc.add(path("M 452 %d L 566 %d" % (352 - i * 30, 352 - i * 30), "none", stroke(3, WHITE) + ' stroke-opacity="0.6"'))
    for x, y, r in ((90, 560, 20), (520, 560, 24), (560, 690, 14), (40, 680, 14), (300, 200, 14), (480, 200, 18)):
        props.bubble(doc, x, y, r)
    _floor(doc, light(SKY, 0.2), PINK, WHITE)
    # on the floor below the frame, clear of a tall screen's next control: a little basket of
    # rolled towels
    doc.add(rect(230, 1080, 130, 60, doc.lit(PEACH, 295, 1100, 70), 14, stroke(5)))
    for x, c in ((260, LILAC), (295, SKY), (330, PINK)):
        doc.add(circle(x, 1074, 18, doc.lit(c, x, 1074, 18), stroke(4)))
        doc.add(circle(x, 1074, 7, "none", stroke(3, WHITE)))
    return doc


def pictures():
    out = {}
    for i, skin in enumerate(SKINS):
        d = Doc(baby.BODY_SIZE, baby.BODY_SIZE)
        draw_bare_body(d, skin, SW)
        out["skin/body_bare_%d.svg" % i] = d
        out["skin/pimple_%d.svg" % i] = pimple(i)
        out["skin/pimple_spot_%d.svg" % i] = pimple_spot(i)
        out["skin/rash_%d.svg" % i] = rash(i)
        out["skin/freckles_%d.svg" % i] = freckles(i)
    out.update({
        "skin/pimple_healed.svg": pimple_healed(),
        "skin/ointment.svg": ointment(),
        "skin/cream_blob.svg": cream_blob(),
        "skin/damp.svg": damp(),
        "skin/hint_ring.svg": hint_ring(),
        "skin/cotton_bud.svg": cotton_bud(),
        "skin/spray.svg": spray(),
        "skin/cream_tube.svg": cream_tube(),
        "skin/sponge.svg": sponge(),
        "skin/puff.svg": puff(),
        "skin/puff_pressed.svg": puff(pressed=True),
        "skin/powder_cloud.svg": powder_cloud(),
        "skin/jar_face.svg": jar(PINK, lid_on=True),
        "skin/jar_face_open.svg": jar(PINK, lid_on=False),
        "skin/jar_body.svg": jar(MINT, lid_on=True),
        "skin/jar_body_open.svg": jar(MINT, lid_on=False),
        "skin/cotton_pad.svg": cotton_pad(),
        "skin/cotton_pad_pressed.svg": cotton_pad(pressed=True),
        "skin/washcloth.svg": washcloth(),
        "skin/vanity_room.svg": vanity_room(),
        "skin/spa_room.svg": spa_room(),
    })
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "art")
    print("wrote %d pictures to %s" % (write_pictures(pictures(), out_dir), os.path.join(out_dir, "skin")))


if __name__ == "__main__":
    main()
