#!/usr/bin/env python3
"""The bath-time scenes: the face wash at the sink and the hair wash in the tub. Their two
backgrounds, the tub's front rim, the face-wash pump, the shampoo bottle, the hand shower and its
spray, the sponge, the comb, and the marks they deal with (lather, hair foam, dirt smudges,
tired-eye shadows, tangles).

Usage: scripts/art/bath_props.py [data/art]    writes data/art/bg/bath_*.svg, data/art/props/bath_*.svg
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

import svgkit  # noqa: E402
from svgkit import (outlined, OUTLINE, WHITE, SKY, MINT, PEACH, PINK, LILAC, SUNNY, CORAL, TEAL, GRAPE, Doc,  # noqa: E402
                    circle, ellipse, path, rect, stroke, alpha, light, dark, mix, sparkle_path, f)
import backdrop  # noqa: E402
import props  # noqa: E402

SW = 5
W, H = 600, 1000
WATER = "#8FD3F5"
WATER_EDGE = "#4FA6D6"
HAIR = "#5C3B2B"
MUD = "#9A6A48"
FOAM_EDGE = mix(SKY, "#7FA8C4", 0.5)


def shine(doc, d, width=6, a=0.6):
    doc.add(path(d, "none", stroke(width, WHITE) + ' stroke-opacity="%s"' % f(a)))


def tiles(doc, x0, y0, x1, y1, size, colours, grout=4, rx=8):
    # only the frame's own tiles: beyond it backdrop.tiles_beyond lays the wall on, under the
    # bubbles drawn there
    rows = int((y1 - y0) / size) + 1
    cols = math.ceil((x1 - x0) / size)
    for row in range(rows):
        for col in range(cols):
            x, y = x0 + col * size, y0 + row * size
            if y >= y1:
                continue
            colour = colours[(row + col) % len(colours)]
            h = min(size, y1 - y) - grout
            doc.add(rect(x + grout / 2, y + grout / 2, size - grout, h,
                         doc.linear([(0, light(colour, 0.3)), (100, colour)], 0, 0, 100, 100), rx))


# ---- backgrounds ------------------------------------------------------------------------------

def bath_sink():
    """The face wash: mint and sky tiles, a round mirror glint and a plant up high, the sink
    counter along the bottom where the tools wait. The wall, the counter and the cabinet carry
    on around the frame (backdrop.py)."""
    doc = backdrop.canvas()
    sink_tiles = (MINT, light(SKY, 0.15), MINT, light(MINT, 0.4))
    vignette = lambda: doc.radial_us([(0, WHITE, 0.45), (55, WHITE, 0.15), (100, WHITE, 0)], 300, 420, 430)
    backdrop.tiles_beyond(doc, 60, 780, lambda c, r: sink_tiles[(r + c) % len(sink_tiles)], 8, vignette=vignette,
                          edge=light(mix(MINT, SKY, 0.4), 0.2))
    for x, y, r in ((130, -110, 20), (470, -150, 14), (360, -40, 11), (-35, 300, 13), (640, 200, 15)):
        props.bubble(doc, x, y, r)
    doc.add(rect(0, 0, W, 780, WHITE))
    tiles(doc, 0, 0, W, 780, 60, sink_tiles)
    doc.add(rect(0, 0, W, 780, vignette()))
    # a lilac wave border at shoulder height
    wave = "M -110 560 " + " ".join("Q %d %d %d 560" % (x + 25, 540 if (x // 50) % 2 == 0 else 580, x + 50)
                                    for x in range(-110, W + 110, 50))
    doc.add(path(wave, "none", stroke(14, light(LILAC, 0.1))))
    doc.add(path(wave, "none", stroke(5, WHITE) + ' stroke-opacity="0.7"'))
    # a shelf at the right with a little plant and a duck
    doc.add(rect(430, 340, 150, 20, doc.linear([(0, WHITE), (100, "#F0E6E0")]), 10, stroke(SW)))
    doc.add(path("M 528 340 L 522 300 L 570 300 L 564 340 Z", doc.lit(CORAL, 545, 320, 30), stroke(SW)))
    for d, c in (("M 546 300 C 526 266 510 274 514 254 C 534 254 544 274 546 300", MINT),
                 ("M 546 300 C 548 258 560 240 576 244 C 576 266 560 280 546 300", light(TEAL, 0.2)),
                 ("M 546 300 C 544 266 548 236 550 228 C 558 244 558 276 546 300", MINT)):
        doc.add(path(d, c, stroke(4)))
    props.rubber_duck(doc, 468, 318, 0.6)
    for x, y, r in ((90, 480, 18), (520, 470, 24), (560, 640, 12), (40, 660, 14), (300, 150, 14)):
        props.bubble(doc, x, y, r)
    # the counter: a lilac top with a soft edge, the basin's rim and the tap in the middle
    wide = backdrop.RIGHT - backdrop.LEFT + 20
    doc.add(rect(backdrop.LEFT - 10, 760, wide, 40, doc.linear([(0, light(LILAC, 0.4)), (100, LILAC)]), 14, stroke(SW)))
    doc.add(rect(backdrop.LEFT - 10, 796, wide, backdrop.BOTTOM + 10 - 796,
                 backdrop.box_linear(doc, [(0, light(PEACH, 0.3)), (100, PEACH)], (-10, 796, 610, 1016)), 0, stroke(SW)))
    for x in range(40, W, 130):
        doc.add(rect(x, 830, 100, 140, "none", 18, stroke(4, dark(PEACH, 0.12))))
        doc.add(circle(x + 50, 850, 6, dark(PEACH, 0.12)))
    shine(doc, "M 20 770 L 580 770", 5, 0.7)
    # below the frame: a row of drawers, the plinth and the floor
    for x in range(40, W, 130):
        doc.add(rect(x, 1010, 100, 70, "none", 14, stroke(4, dark(PEACH, 0.12))))
        doc.add(rect(x + 35, 1040, 30, 10, dark(PEACH, 0.12), 5))
    doc.add(rect(backdrop.LEFT - 10, 1110, wide, 24, dark(PEACH, 0.15), 0, stroke(SW)))
    doc.add(rect(backdrop.LEFT - 10, 1134, wide, backdrop.BOTTOM + 10 - 1134,
                 doc.linear([(0, light(SKY, 0.35)), (100, light(SKY, 0.2))]), 0, stroke(SW)))
    return doc


def bath_tub():
    """The hair wash: sky tiles with bubbles floating up, the back rim of the tub low down. The
    tub's front is its own picture, drawn over the baby. Beside the frame the rim runs on as a
    tiled ledge."""
    doc = backdrop.canvas()
    tub_tiles = (SKY, light(LILAC, 0.2))
    vignette = lambda: doc.radial_us([(0, WHITE, 0.4), (60, WHITE, 0.12), (100, WHITE, 0)], 300, 380, 420)
    backdrop.tiles_beyond(doc, 75, 700, lambda c, r: tub_tiles[(r + c) % 2], 12, vignette=vignette,
                          edge=light(mix(SKY, LILAC, 0.4), 0.2), white_to=1000)
    for x, y, r in ((120, -60, 16), (330, -140, 22), (520, -80, 12), (-38, 420, 12), (640, 300, 14)):
        props.bubble(doc, x, y, r)
    doc.add(rect(0, 0, W, H, WHITE))
    tiles(doc, 0, 0, W, 700, 75, tub_tiles, rx=12)
    doc.add(rect(0, 0, W, 700, vignette()))
    # a shower rail and a curtain gathered at the right
    doc.add(path("M 20 150 L 580 150", "none", stroke(14 + 10)))
    doc.add(path("M 20 150 L 580 150", "none", stroke(14, "#E9DCD4")))
    for x in range(470, 580, 22):
        doc.add(circle(x, 150, 9, "none", stroke(4, light(GRAPE, 0.2))))
    curtain = "M 470 158 Q 500 300 480 520 Q 530 540 590 520 L 590 158 Z"
    doc.add(path(curtain, doc.linear([(0, light(PINK, 0.3)), (100, PINK)], 0, 0, 100, 0), stroke(SW)))
    for x in (500, 530, 560):
        doc.add(path("M %d 170 Q %d 340 %d 515" % (x, x - 10, x - 4), "none", stroke(4, dark(PINK, 0.12))))
    for x, y, r in ((70, 260, 22), (140, 420, 14), (420, 300, 18), (60, 560, 12), (300, 110, 12), (250, 240, 9)):
        props.bubble(doc, x, y, r)
    # floor, and the tub's back rim
    wide = backdrop.RIGHT - backdrop.LEFT + 20
    doc.add(rect(backdrop.LEFT - 10, 700, wide, backdrop.BOTTOM + 10 - 700,
                 backdrop.box_linear(doc, [(0, light(PEACH, 0.35)), (100, PEACH)], (-10, 700, 610, 1010)), 0, stroke(SW)))
    doc.add(rect(backdrop.LEFT - 20, 640, wide + 20, 70, doc.linear([(0, WHITE), (100, "#E6EEF5")]), 34, stroke(SW)))
    doc.add(rect(20, 660, W - 40, 40, doc.linear([(0, light(WATER, 0.4)), (100, WATER)]), 20, stroke(3, WATER_EDGE)))
    # below the frame: the bath mat
    doc.add(rect(150, 1080, 300, 70, doc.linear([(0, light(MINT, 0.2)), (100, MINT)]), 24, stroke(SW)))
    for x in range(180, 440, 36):
        doc.add(path("M %d 1092 L %d 1138" % (x, x), "none", stroke(5, WHITE) + ' stroke-opacity="0.6"'))
    return doc


def tub_front():
    """The front of the tub (650 x 470), with foam heaped on the water line. It is a little wider
    than the frame and ends in its own rounded sides, since a wider screen shows the whole tub;
    the foam's puffs stay whole above the rim."""
    doc = Doc(650, 470)
    ox, oy = 5, 50  # the tub's own drawing sits inside a margin for its outline and the foam
    g = lambda x, y: (x + ox, y + oy)
    body = "M %s %s L %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
        g(10, 60) + g(630, 60) + g(614, 330) + g(606, 392) + g(540, 394) + g(100, 394) + g(34, 392) + g(26, 330))
    doc.add(path(body, doc.linear_us([(0, WHITE), (55, "#F2F6FA"), (100, "#D8E4EE")], 0, 60 + oy, 0, 394 + oy),
                 stroke(SW)))
    shine(doc, "M %s %s Q %s %s %s %s" % (g(50, 100) + g(60, 250) + g(90, 340)), 10, 0.7)
    # feet
    for x in (110, 530):
        doc.add(ellipse(x + ox, 400 + oy, 34, 16, doc.lit(SUNNY, x + ox, 400 + oy, 34), stroke(SW)))
    # a band of little hearts and the rim
    for i, x in enumerate(range(110, 560, 75)):
        c = (PINK, SKY, MINT, LILAC)[i % 4]
        doc.add(circle(x + ox, 220 + oy, 20, light(c, 0.1), stroke(4)))
        doc.add(ellipse(x - 6 + ox, 213 + oy, 6, 4, WHITE, alpha(0.7)))
    doc.add(rect(ox, 40 + oy, 640, 40, doc.linear([(0, WHITE), (100, "#E6EEF5")]), 20, stroke(SW)))
    # foam over the rim
    puffs = [(40, 44, 30), (96, 30, 36), (160, 40, 28), (480, 40, 30), (540, 26, 38), (600, 42, 30),
             (300, 50, 20), (350, 46, 16)]
    puffs = [(cx + ox, cy + oy, r) for cx, cy, r in puffs]
    for cx, cy, r in puffs:
        doc.add(circle(cx, cy, r, FOAM_EDGE, stroke(5, FOAM_EDGE)))
    for cx, cy, r in puffs:
        doc.add(circle(cx, cy, r, doc.radial_us([(0, WHITE), (70, WHITE), (100, light(SKY, 0.35))],
                                                cx - r * 0.3, cy - r * 0.35, r * 1.3)))
    for cx, cy, r in ((120, -0 + 12, 10), (520, 8, 8), (250, 30, 7)):
        props.bubble(doc, cx + ox, cy + 4 + oy, r)
    return doc


# ---- tools ---------------------------------------------------------------------------------------

def face_wash():
    """A pump bottle of face wash (140 x 230), lilac with a bubble on its front."""
    doc = Doc(140, 230)
    bottle = doc.linear_us([(0, light(GRAPE, 0.55)), (50, light(GRAPE, 0.3)), (100, GRAPE)], 20, 0, 120, 0)
    outlined(doc, [
        ("rect", (58, 22, 44, 16, 6), WHITE),          # the nozzle reaching right
        ("rect", (50, 14, 30, 40, 8), WHITE),          # pump head
        ("rect", (58, 50, 24, 30, 4), light(LILAC, 0.5)),  # neck
        ("rect", (20, 76, 100, 146, 30), bottle),      # body
    ])
    doc.add(rect(96, 24, 10, 12, light(SKY, 0.3), 4))
    doc.add(circle(70, 146, 30, WHITE, alpha(0.85) + " " + stroke(4, mix(OUTLINE, GRAPE, 0.4))))
    doc.add(circle(61, 138, 8, WHITE))
    doc.add(circle(88, 170, 9, WHITE, alpha(0.8) + " " + stroke(3, mix(OUTLINE, GRAPE, 0.4))))
    doc.add(path(sparkle_path(96, 118, 10), SUNNY, stroke(2, mix(OUTLINE, SUNNY, 0.4))))
    shine(doc, "M 34 96 L 34 196", 9, 0.55)
    return doc


def shampoo():
    """The shampoo bottle (130 x 230): teal, a flip cap, a duck on the label."""
    doc = Doc(130, 230)
    body = doc.linear_us([(0, light(TEAL, 0.5)), (55, TEAL), (100, dark(TEAL, 0.25))], 14, 0, 116, 0)
    outlined(doc, [
        ("rect", (42, 8, 46, 30, 10), CORAL),        # cap
        ("rect", (50, 34, 30, 18, 4), light(CORAL, 0.4)),
        ("path", "M 30 52 L 100 52 Q 118 56 118 84 L 118 196 Q 118 222 92 222 L 38 222 "
                 "Q 12 222 12 196 L 12 84 Q 12 56 30 52 Z", body),
    ])
    doc.add(rect(24, 98, 82, 86, light(SUNNY, 0.45), 18, stroke(4)))
    props.rubber_duck(doc, 62, 146, 0.55, sw=3)
    shine(doc, "M 24 70 L 24 92", 8, 0.6)
    shine(doc, "M 50 16 L 66 16", 5, 0.6)
    return doc


def hand_shower():
    """A hand shower (150 x 240): the round head at the top facing down and left, the handle
    below it and the start of the hose."""
    doc = Doc(150, 240)
    handle = doc.linear_us([(0, light(SKY, 0.5)), (55, light(SKY, 0.1)), (100, dark(SKY, 0.3))], 56, 0, 100, 0)
    doc.add(path("M 84 224 Q 110 236 140 226", "none", stroke(16 + 2 * SW)))
    doc.add(path("M 84 224 Q 110 236 140 226", "none", stroke(16, light(GRAPE, 0.35))))
    outlined(doc, [
        ("path", "M 60 96 L 92 96 L 96 224 Q 96 232 86 232 L 66 232 Q 56 232 56 224 Z", handle),
        ("ellipse", (70, 62, 58, 50), doc.lit("#E9F1F7", 70, 62, 58)),
    ])
    doc.add(ellipse(66, 70, 44, 34, doc.linear([(0, light(SKY, 0.3)), (100, SKY)]), stroke(4)))
    for cx, cy in ((50, 58), (66, 54), (82, 58), (44, 72), (60, 70), (76, 70), (92, 72), (54, 84), (70, 84), (86, 84)):
        doc.add(circle(cx, cy, 4, WATER_EDGE))
    shine(doc, "M 28 44 Q 40 24 64 18", 7, 0.7)
    shine(doc, "M 66 120 L 66 200", 6, 0.55)
    doc.add(rect(58, 140, 36, 12, light(CORAL, 0.3), 6, stroke(3)))
    return doc


def spray():
    """The water from the shower head (170 x 220): streams fanning down, drops at their ends.
    Its top middle sits at the shower head."""
    doc = Doc(170, 220)
    doc.add(path("M 70 0 L 6 200 Q 85 226 164 200 L 100 0 Z", doc.linear([(0, WATER, 0.9), (100, WATER, 0.45)]),
                 ""))
    for x0, x1 in ((72, 18), (78, 50), (85, 85), (92, 120), (98, 152)):
        doc.add(path("M %d 6 Q %d 110 %d 196" % (x0, (x0 + x1) / 2, x1), "none",
                     stroke(7, WHITE) + ' stroke-opacity="0.85"'))
        doc.add(path("M %d 6 Q %d 110 %d 196" % (x0, (x0 + x1) / 2, x1), "none",
                     stroke(2, WATER_EDGE) + ' stroke-opacity="0.6"'))
    for cx, cy, r in ((16, 206, 7), (52, 212, 6), (86, 214, 8), (122, 210, 6), (156, 204, 7), (36, 170, 4),
                      (134, 172, 4)):
        doc.add(circle(cx, cy, r, light(WATER, 0.3), alpha(0.9) + " " + stroke(2, WATER_EDGE)))
        doc.add(circle(cx - r * 0.3, cy - r * 0.35, r * 0.3, WHITE))
    return doc


def sponge():
    """A soft yellow sponge (180 x 130) with holes."""
    doc = Doc(180, 130)
    d = "M 26 24 Q 90 8 154 24 Q 172 64 154 106 Q 90 122 26 106 Q 8 64 26 24 Z"
    doc.add(path(d, doc.lit(mix(SUNNY, "#FFD04A", 0.4), 80, 56, 90), stroke(SW)))
    for cx, cy, rx, ry in ((52, 46, 9, 6), (92, 38, 7, 5), (128, 52, 10, 7), (66, 82, 8, 6), (110, 88, 9, 6),
                           (140, 84, 5, 4), (38, 72, 5, 4), (92, 64, 6, 4)):
        doc.add(ellipse(cx, cy, rx, ry, dark(SUNNY, 0.22)))
    shine(doc, "M 34 34 Q 60 24 88 22", 7, 0.7)
    for cx, cy, r in ((164, 20, 9), (150, 6, 5)):
        props.bubble(doc, cx, cy + 4, r, sw=2)
    return doc


def sponge_pressed():
    """The sponge squeezed in the hand: flatter, with suds."""
    doc = Doc(180, 130)
    d = "M 22 34 Q 90 22 158 34 Q 174 66 158 98 Q 90 110 22 98 Q 6 66 22 34 Z"
    doc.add(path(d, doc.lit(mix(SUNNY, "#FFD04A", 0.5), 80, 60, 90), stroke(SW)))
    for cx, cy, rx, ry in ((52, 54, 10, 4), (92, 48, 8, 3), (128, 58, 11, 4), (66, 80, 9, 3), (110, 82, 10, 4)):
        doc.add(ellipse(cx, cy, rx, ry, dark(SUNNY, 0.22)))
    for cx, cy, r in ((30, 30, 12), (56, 22, 9), (150, 28, 11), (120, 20, 8), (170, 60, 8)):
        doc.add(circle(cx, cy, r, WHITE, alpha(0.9) + " " + stroke(2.5, FOAM_EDGE)))
    return doc


def comb():
    """A wide-toothed comb (220 x 100), coral with a rounded back."""
    doc = Doc(220, 100)
    back = doc.linear([(0, light(CORAL, 0.45)), (100, CORAL)])
    teeth = []
    for i in range(11):
        x = 22 + i * 17
        teeth.append(("rect", (x, 36, 10, 56, 5), light(CORAL, 0.2)))
    outlined(doc, teeth + [("rect", (10, 10, 200, 36, 18), back)], sw=4)
    shine(doc, "M 28 20 L 190 20", 6, 0.65)
    doc.add(circle(190, 28, 5, WHITE, alpha(0.8)))
    return doc


# ---- marks ---------------------------------------------------------------------------------------

def foam_cluster(doc, puffs, highlight=5):
    # the cluster's outer edge is ringed in deep blue so white foam shows on the lightest skin
    for cx, cy, r in puffs:
        doc.add(circle(cx, cy, r, FOAM_EDGE, stroke(9, svgkit.FOAM_RING)))
    for cx, cy, r in puffs:
        doc.add(circle(cx, cy, r, doc.radial_us([(0, WHITE), (70, WHITE, 0.95), (100, light(SKY, 0.35))],
                                                cx - r * 0.3, cy - r * 0.35, r * 1.3)))
    for cx, cy, r in puffs[:highlight]:
        doc.add(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.26, r * 0.15, light(SKY, 0.1), alpha(0.8)))


def lather():
    """A patch of face-wash lather (150 x 110): small white bubbles, translucent at the edge."""
    doc = Doc(150, 110)
    foam_cluster(doc, [(44, 56, 26), (80, 44, 28), (110, 60, 24), (70, 74, 22), (30, 78, 14), (124, 84, 12)])
    for cx, cy, r in ((20, 30, 8), (128, 26, 7), (96, 14, 5)):
        props.bubble(doc, cx, cy, r, sw=3, edge=svgkit.FOAM_RING)
    return doc


def hair_foam():
    """Shampoo foam on the hair (210 x 130): big soft puffs."""
    doc = Doc(210, 130)
    foam_cluster(doc, [(46, 70, 32), (86, 50, 36), (130, 54, 34), (166, 74, 30), (104, 86, 30), (60, 100, 20),
                       (150, 102, 20)])
    for cx, cy, r in ((24, 34, 9), (186, 30, 8), (110, 12, 7)):
        props.bubble(doc, cx, cy, r, sw=3, edge=svgkit.FOAM_RING)
    return doc


# The dirt's colour on each skin (0 light, 1 medium, 2 dark): soft brown on the light skin, deeper
# on the others, always at least 3:1 against the skin under it.
SMUDGE = ("#8A6448", "#5A3E2C", "#281A12")


def smudge(skin):
    """A soft smudge of dirt (100 x 76), darker in the middle, with specks; one picture a skin."""
    body = SMUDGE[skin]
    doc = Doc(100, 76)
    d = "M 16 40 Q 10 16 40 14 Q 64 4 82 22 Q 96 40 80 58 Q 58 74 34 64 Q 16 60 16 40 Z"
    doc.add(path(d, doc.radial_us([(0, dark(body, 0.25), 0.95), (75, body, 0.92), (100, body, 0.8)], 50, 38, 44)))
    for cx, cy, r in ((30, 30, 5), (66, 46, 6), (54, 24, 3.5), (42, 52, 3)):
        doc.add(circle(cx, cy, r, dark(body, 0.4), alpha(0.8)))
    for cx, cy, r in ((38, 22, 3), (72, 34, 2.5), (24, 46, 2.5), (60, 58, 2), (80, 46, 2)):
        doc.add(circle(cx, cy, r, light(body, 0.45), alpha(0.75)))
    return doc


def eye_shadows():
    """Tired shadows under both eyes (300 x 70), soft lilac-grey crescents."""
    doc = Doc(300, 70)
    for cx in (98, 202):
        d = "M %s 18 Q %s 58 %s 18 Q %s 38 %s 18 Z" % (f(cx - 40), f(cx), f(cx + 40), f(cx), f(cx - 40))
        doc.add(path(d, doc.radial_us([(0, mix(GRAPE, MUD, 0.45), 0.8), (100, mix(GRAPE, MUD, 0.45), 0.3)],
                                      cx, 34, 50)))
    return doc


def tangle():
    """A knot of tangled hair (120 x 100): scribbled curls, lighter than the hair so they show on it."""
    doc = Doc(120, 100)
    strand = mix(HAIR, SUNNY, 0.8)
    loops = ("M 14 60 C 10 24 54 18 56 44 C 58 66 28 64 32 46 C 36 28 70 22 78 42 C 86 62 58 74 56 56 "
             "C 54 34 96 26 104 48 C 110 66 86 80 76 70 C 66 60 82 46 96 54")
    tail = "M 22 76 C 40 90 60 70 74 86 C 84 96 100 84 108 88"
    for d, w in ((loops, 7), (tail, 5)):
        doc.add(path(d, "none", stroke(w + 5, dark(HAIR, 0.2))))
        doc.add(path(d, "none", stroke(w, strand)))
        doc.add(path(d, "none", stroke(max(1.5, w * 0.3), light(strand, 0.45)) + ' stroke-opacity="0.8"'))
    return doc


def shine_burst():
    """The fresh-face shine (260 x 200): twinkles around a soft glow."""
    doc = Doc(260, 200)
    doc.add(ellipse(130, 100, 120, 90, doc.radial_us([(0, WHITE, 0.45), (100, WHITE, 0)], 130, 100, 120)))
    for cx, cy, r in ((40, 50, 18), (214, 40, 22), (232, 150, 14), (30, 150, 12), (130, 20, 12)):
        doc.add(path(sparkle_path(cx, cy, r), WHITE, stroke(2, mix(OUTLINE, SUNNY, 0.4))))
        doc.add(path(sparkle_path(cx, cy, r * 0.5), SUNNY))
    return doc


def shadow():
    """A soft shadow under a standing tool (160 x 50)."""
    doc = Doc(160, 50)
    doc.add(ellipse(80, 25, 74, 20, doc.radial_us([(0, dark(PEACH, 0.5), 0.5), (100, dark(PEACH, 0.5), 0)],
                                                    80, 25, 76)))
    return doc


def pictures():
    return {
        "bg/bath_sink.svg": bath_sink(),
        "bg/bath_tub.svg": bath_tub(),
        "props/bath_tub_front.svg": tub_front(),
        "props/bath_face_wash.svg": face_wash(),
        "props/bath_shampoo.svg": shampoo(),
        "props/bath_hand_shower.svg": hand_shower(),
        "props/bath_spray.svg": spray(),
        "props/bath_sponge.svg": sponge(),
        "props/bath_sponge_pressed.svg": sponge_pressed(),
        "props/bath_comb.svg": comb(),
        "props/bath_lather.svg": lather(),
        "props/bath_hair_foam.svg": hair_foam(),
        "props/bath_smudge.svg": smudge(0),
        "props/bath_smudge_1.svg": smudge(1),
        "props/bath_smudge_2.svg": smudge(2),
        "props/bath_eye_shadows.svg": eye_shadows(),
        "props/bath_tangle.svg": tangle(),
        "props/bath_shine.svg": shine_burst(),
        "props/bath_shadow.svg": shadow(),
    }


def main():
    svgkit.write_module_pictures(pictures())


if __name__ == "__main__":
    main()
