#!/usr/bin/env python3
"""The wardrobe, the makeup and the photo: clothes drawn in the baby's body frame (so a layer
sits exactly on the body), shoes, bows and toys in small frames of their own, makeup in the
head's part frames, the category and item buttons, the photo frame and the end menus.

Usage: scripts/art/dressup_props.py [data/art]    writes data/art/dressup/*.svg

Frames (pixels, y down; placements in data/art/README.md):
- clothes (shirts, trousers, dress): 360 x 360, the body's own frame;
- shoes: 130 x 100, the foot's middle at (65, 55);
- bows: 160 x 120; toys: 200 x 280, the holding hand at (100, 220);
- eyes 220 x 80 and blush 300 x 80 and lips 120 x 80 (the baby's own part frames);
  eyelashes and eyeshadow 240 x 100 (the eyes' frame with 10 px more on every side);
  eyebrows 240 x 60.
"""

import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

import svgkit  # noqa: E402
from svgkit import (outlined, OUTLINE, WHITE, SKY, MINT, PEACH, PINK, LILAC, SUNNY, CORAL, TEAL, GRAPE,  # noqa: E402
                    Doc, circle, ellipse, path, rect, stroke, alpha, light, dark, mix, rounded_star,
                    heart_path, sparkle_path, outlined_stroke, f)
import ui  # noqa: E402

SW = 5
DENIM = "#6FA8DC"
BERRY = "#E8577A"
HAIR = "#5C3B2B"  # the baby's hair


def rrect(x, y, w, h, r):
    """A rounded rectangle as a path, so it can join other pieces of one outline."""
    return ("M %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s L %s %s "
            "Q %s %s %s %s Z" % (f(x + r), f(y), f(x + w - r), f(y), f(x + w), f(y), f(x + w), f(y + r),
                                 f(x + w), f(y + h - r), f(x + w), f(y + h), f(x + w - r), f(y + h),
                                 f(x + r), f(y + h), f(x), f(y + h), f(x), f(y + h - r),
                                 f(x), f(y + r), f(x), f(y), f(x + r), f(y)))


def arm_sleeve(side, length):
    """A sleeve over the baby's arm (body frame): `length` 0..1 of the way from shoulder to hand."""
    sx, sy = (112, 132) if side < 0 else (248, 132)
    hx, hy = (52, 182) if side < 0 else (308, 182)
    ex, ey = sx + (hx - sx) * length, sy + (hy - sy) * length
    return "M %s %s L %s %s" % (f(sx), f(sy), f(ex), f(ey))


def sleeves(doc, colour, length, width=68):
    for side in (-1, 1):
        for item in outlined_stroke(arm_sleeve(side, length), colour, width, SW):
            doc.add(item)


# ---- shirts (body frame) -------------------------------------------------------------------

def torso(top, hem, flare=0):
    """The torso from the neck down to `hem`, following the baby's round belly."""
    return ("M 180 %s C 254 %s 292 112 294 184 C 296 %s %s %s %s %s L %s %s C %s %s %s %s 66 184 "
            "C 68 112 106 %s 180 %s Z" % (f(top), f(top), f(hem - 40), f(292 + flare), f(hem - 10),
                                          f(284 + flare), f(hem), f(76 - flare), f(hem), f(68 - flare),
                                          f(hem - 10), f(64), f(hem - 40), f(top), f(top)))


def shine(doc, x, y, h):
    doc.add(path("M %s %s Q %s %s %s %s" % (f(x), f(y), f(x - 8), f(y + h / 2), f(x - 6), f(y + h)),
                 "none", stroke(10, WHITE) + ' stroke-opacity="0.4"'))


def shirt_tee():
    """Over the trousers: a coral tee with a star, the hem below the waist."""
    doc = Doc(360, 360)
    sleeves(doc, CORAL, 0.74)
    doc.add(path(torso(64, 246), doc.lit(CORAL, 180, 160, 130), stroke(SW)))
    doc.add(path("M 140 70 Q 180 104 220 70", "none", stroke(SW, dark(CORAL, 0.3))))
    doc.add(path(rounded_star(180, 178, 40, 18), doc.lit(SUNNY, 180, 178, 40), stroke(SW * 0.9)))
    doc.add(path("M 84 232 Q 180 246 276 232", "none", stroke(SW * 0.8, dark(CORAL, 0.3))))
    shine(doc, 98, 120, 70)
    return doc


def shirt_tucked():
    """Under the trousers: a sunny blouse with a round collar and buttons, tucked in."""
    doc = Doc(360, 360)
    sleeves(doc, SUNNY, 0.74)
    doc.add(path(torso(64, 250), doc.lit(SUNNY, 180, 160, 130), stroke(SW)))
    for side in (-1, 1):
        doc.add(path("M 180 78 Q %s 82 %s 112 Q %s 112 180 92 Z" % (f(180 + side * 40), f(180 + side * 46),
                                                                    f(180 + side * 16)),
                     WHITE, stroke(SW * 0.9)))
    for y in (128, 160, 192):
        doc.add(circle(180, y, 7, light(CORAL, 0.2), stroke(SW * 0.7)))
    shine(doc, 98, 120, 70)
    return doc


def dress():
    """Hides the trousers: a pink dress with a full skirt down to the knees."""
    doc = Doc(360, 360)
    sleeves(doc, PINK, 0.74, 64)
    skirt = ("M 92 196 L 268 196 Q 312 250 322 300 Q 300 316 270 306 Q 246 322 220 308 Q 196 322 180 310 "
             "Q 164 322 140 308 Q 114 322 90 306 Q 60 316 38 300 Q 48 250 92 196 Z")
    bodice = torso(64, 214)
    outlined(doc, [(skirt, doc.lit(PINK, 180, 240, 150)), (bodice, doc.lit(PINK, 180, 140, 120))])
    doc.add(path("M 96 204 Q 180 224 264 204", "none", stroke(14, GRAPE)))
    doc.add(path(heart_path(180, 208, 14), light(CORAL, 0.2), stroke(SW * 0.7)))
    for x, y in ((110, 262), (160, 280), (214, 266), (256, 284), (84, 292), (180, 246)):
        doc.add(circle(x, y, 8, WHITE, alpha(0.8)))
    shine(doc, 100, 116, 60)
    return doc


def crop_hoodie():
    """A short lilac hoodie: the trousers come back to their own default pair with it."""
    doc = Doc(360, 360)
    sleeves(doc, LILAC, 0.74, 66)
    for side in (-1, 1):  # cuffs
        x = 180 + side * 118
        doc.add(ellipse(x, 174, 26, 16, dark(LILAC, 0.12), stroke(SW * 0.8) +
                        ' transform="rotate(%d %s 174)"' % (side * -52, f(x))))
    doc.add(path(torso(64, 218), doc.lit(LILAC, 180, 150, 120), stroke(SW)))
    doc.add(path("M 120 150 L 240 150 L 232 196 L 128 196 Z", light(LILAC, 0.3), stroke(SW * 0.8)))
    for x in (166, 194):
        doc.add(path("M %d 76 L %d 118" % (x, x + (4 if x > 180 else -4)), "none", stroke(4, GRAPE)))
        doc.add(circle(x + (4 if x > 180 else -4), 122, 5, GRAPE))
    shine(doc, 96, 116, 60)
    return doc


# ---- trousers (body frame) -----------------------------------------------------------------

HIPS = "M 74 206 L 286 206 Q 292 236 288 262"


def trousers(kind):
    doc = Doc(360, 360)
    if kind == "shorts":
        colour, bottom = DENIM, 288
    elif kind == "long":
        colour, bottom = GRAPE, 314
    else:
        colour, bottom = None, 0
    if colour:
        legs = []
        for x in (100, 196):
            legs.append((rrect(x, 230, 64, bottom - 230, 18), doc.lit(colour, x + 32, 250, 60)))
        # the seat reaches down between the legs, over the onesie
        hips = ("M 74 204 L 286 204 Q 292 232 288 258 Q 244 272 204 270 Q 190 300 180 300 Q 170 300 156 270 "
                "Q 116 272 72 258 Q 68 232 74 204 Z")
        outlined(doc, legs + [(hips, doc.lit(colour, 180, 220, 120))])
        doc.add(path("M 76 216 L 284 216", "none", stroke(SW * 0.8, dark(colour, 0.3))))
        doc.add(path("M 180 218 L 180 290", "none", stroke(SW * 0.7, dark(colour, 0.3))))
        for x in (100, 196):
            doc.add(path("M %s %s L %s %s" % (f(x + 6), f(bottom - 10), f(x + 58), f(bottom - 10)),
                         "none", stroke(SW * 0.7, dark(colour, 0.3))))
        if kind == "shorts":
            for x in (116, 244):
                doc.add(path("M %d 226 Q %d 244 %d 246" % (x, x + 12, x + 24), "none", stroke(3, light(colour, 0.4))))
        else:
            for x in (132, 228):
                doc.add(path(rounded_star(x, 290, 12, 5), SUNNY, stroke(2.5)))
    else:
        # a tutu skirt, scalloped, with polka dots
        skirt = ("M 78 202 L 282 202 Q 318 244 324 276 Q 302 292 276 282 Q 252 296 228 284 Q 204 296 180 286 "
                 "Q 156 296 132 284 Q 108 296 84 282 Q 58 292 36 276 Q 42 244 78 202 Z")
        doc.add(path(skirt, doc.lit(PEACH, 180, 240, 150), stroke(SW)))
        doc.add(path("M 80 212 Q 180 226 280 212", "none", stroke(16, CORAL)))
        for x, y in ((100, 252), (150, 266), (204, 250), (252, 264), (180, 236), (66, 272), (296, 270)):
            doc.add(circle(x, y, 7, CORAL, alpha(0.8)))
    return doc


# ---- shoes (130 x 100, the foot's middle at 65 55) -----------------------------------------

def shoe(kind):
    doc = Doc(130, 100)
    if kind == "sneaker":
        outlined(doc, [(rrect(14, 34, 102, 52, 26), doc.lit(CORAL, 65, 55, 50))])
        doc.add(rect(14, 70, 102, 16, WHITE, 8, stroke(SW * 0.8)))
        for x in (52, 65, 78):
            doc.add(path("M %d 40 L %d 56" % (x - 6, x + 6), "none", stroke(4, WHITE)))
        doc.add(ellipse(36, 46, 9, 5, WHITE, alpha(0.6)))
    elif kind == "boot":
        outlined(doc, [(rrect(24, 8, 82, 60, 20), doc.lit(SUNNY, 65, 30, 45)),
                       (rrect(12, 44, 106, 44, 22), doc.lit(SUNNY, 65, 62, 55))])
        doc.add(rect(12, 76, 106, 12, dark(SUNNY, 0.3), 6))
        doc.add(path("M 30 16 L 100 16", "none", stroke(8, light(SUNNY, 0.5))))
        doc.add(circle(92, 36, 8, TEAL, stroke(SW * 0.6)))
    else:  # ballet slipper
        outlined(doc, [(rrect(16, 40, 98, 44, 22), doc.lit(PINK, 65, 60, 50))])
        doc.add(path("M 30 50 Q 65 64 100 50", "none", stroke(4, dark(PINK, 0.3))))
        doc.add(path(heart_path(65, 46, 10), CORAL, stroke(SW * 0.6)))
        doc.add(ellipse(36, 52, 8, 4, WHITE, alpha(0.7)))
    return doc


# ---- bows (160 x 120) ----------------------------------------------------------------------

CROWN_SHIFT = 95  # pixels: bows sit on the side of the hair, a crown on the middle of the head


def bow(kind):
    # The layer stands where a bow sits; the crown's picture is wider, the crown on its left, so
    # it is worn in the middle of the head.
    doc = Doc(160 + 2 * CROWN_SHIFT, 120) if kind == "crown" else Doc(160, 120)
    if kind == "bow":
        wing = "M 80 60 C 56 22 18 20 16 54 C 14 90 56 94 80 60 Z"
        wing2 = "M 80 60 C 104 22 142 20 144 54 C 146 90 104 94 80 60 Z"
        outlined(doc, [(wing, doc.lit(CORAL, 44, 56, 40)), (wing2, doc.lit(CORAL, 116, 56, 40))])
        doc.add(circle(80, 60, 16, dark(CORAL, 0.1), stroke(SW)))
        for x, y in ((40, 50), (54, 72), (110, 48), (124, 70)):
            doc.add(circle(x, y, 5, WHITE, alpha(0.8)))
    elif kind == "flower":
        for i in range(6):
            a = math.radians(i * 60)
            x, y = 80 + 30 * math.cos(a), 60 + 30 * math.sin(a)
            doc.add(circle(x, y, 22, OUTLINE, stroke(SW * 2)))
        for i in range(6):
            a = math.radians(i * 60)
            x, y = 80 + 30 * math.cos(a), 60 + 30 * math.sin(a)
            doc.add(circle(x, y, 22, doc.lit(SKY, x, y, 22)))
        doc.add(circle(80, 60, 18, doc.lit(SUNNY, 80, 60, 18), stroke(SW)))
    else:  # crown
        d = "M 24 96 L 18 34 L 52 62 L 80 20 L 108 62 L 142 34 L 136 96 Z"
        doc.add(path(d, doc.lit(SUNNY, 80, 60, 60), stroke(SW)))
        doc.add(path("M 24 84 L 136 84", "none", stroke(SW * 0.8, dark(SUNNY, 0.3))))
        for x, c in ((52, CORAL), (80, TEAL), (108, GRAPE)):
            doc.add(circle(x, 74, 8, c, stroke(SW * 0.6)))
        for x, y in ((18, 34), (80, 20), (142, 34)):
            doc.add(circle(x, y, 7, WHITE, stroke(SW * 0.6)))
    return doc


# ---- toys (200 x 280, the hand at 100 220) -------------------------------------------------

BALLOON_LEAN = 70  # pixels: the balloon floats out beside the head instead of over the face


def toy(kind):
    # The balloon's picture is wider (its hand still in the middle), the balloon leaning out.
    doc = Doc(200 + 2 * BALLOON_LEAN, 280) if kind == "balloon" else Doc(200, 280)
    if kind == "teddy":
        for x in (62, 138):
            doc.add(circle(x, 104, 20, doc.lit(PEACH, x, 104, 20), stroke(SW)))
        doc.add(ellipse(100, 212, 50, 48, doc.lit(dark(PEACH, 0.1), 100, 212, 50), stroke(SW)))
        doc.add(circle(100, 140, 44, doc.lit(PEACH, 100, 140, 44), stroke(SW)))
        doc.add(ellipse(100, 156, 18, 13, light(PEACH, 0.5)))
        doc.add(ellipse(100, 150, 7, 5, OUTLINE))
        for x in (84, 116):
            doc.add(circle(x, 132, 5, OUTLINE))
        doc.add(path("M 92 164 Q 100 170 108 164", "none", stroke(3)))
        doc.add(path(heart_path(100, 212, 14), CORAL, stroke(SW * 0.6)))
    elif kind == "balloon":
        h, b = 100 + BALLOON_LEAN, 100 + 2 * BALLOON_LEAN  # the hand's and the balloon's x
        doc.add(path("M %d 124 Q %d 170 %d 196 Q %d 212 %d 224" % (b, b - 30, h + 20, h + 6, h), "none", stroke(3)))
        doc.add(path("M {b} 20 C {r1} 20 {r2} 70 {r3} 100 C {r4} 118 {r5} 122 {b} 124 C {l5} 122 {l4} 118 {l3} 100 "
                     "C {l2} 70 {l1} 20 {b} 20 Z".format(b=b, r1=b + 50, r2=b + 60, r3=b + 40, r4=b + 26, r5=b + 10,
                                                        l5=b - 10, l4=b - 26, l3=b - 40, l2=b - 60, l1=b - 50),
                     doc.lit(CORAL, b, 70, 56), stroke(SW)))
        doc.add(path("M %d 124 L %d 124 L %d 134 Z" % (b - 8, b + 8, b), dark(CORAL, 0.2), stroke(SW * 0.6)))
        doc.add(ellipse(b - 22, 52, 12, 18, WHITE, alpha(0.5) + ' transform="rotate(25 %d 52)"' % (b - 22)))
    elif kind == "duck":
        doc.add(ellipse(104, 214, 58, 38, doc.lit(SUNNY, 104, 214, 58), stroke(SW)))
        doc.add(path("M 140 196 Q 166 176 160 206 Z", doc.lit(SUNNY, 150, 196, 20), stroke(SW)))
        doc.add(circle(80, 160, 34, doc.lit(SUNNY, 80, 160, 34), stroke(SW)))
        doc.add(path("M 46 164 Q 26 170 44 180 Q 56 176 56 168 Z", mix(CORAL, SUNNY, 0.3), stroke(SW * 0.8)))
        doc.add(circle(76, 150, 6, OUTLINE))
        doc.add(circle(74, 148, 2, WHITE))
        doc.add(path("M 92 218 Q 112 232 130 214", "none", stroke(SW * 0.8, dark(SUNNY, 0.3))))
    else:  # star wand
        for item in outlined_stroke("M 100 226 L 100 110", light(GRAPE, 0.2), 12, SW):
            doc.add(item)
        doc.add(path(rounded_star(100, 82, 52, 24), doc.lit(SUNNY, 100, 82, 52), stroke(SW)))
        for x, y, r in ((40, 40, 10), (160, 50, 8), (150, 130, 9)):
            doc.add(path(sparkle_path(x, y, r), WHITE, stroke(1.5, mix(OUTLINE, SUNNY, 0.4))))
    return doc


# ---- makeup (head part frames) -------------------------------------------------------------

EYE_CENTRES = ((52, 42), (168, 42))  # in the 220 x 80 eyes frame


def eyes(iris, sparkle=False):
    """The baby's open eyes with another iris colour (220 x 80, like baby/eyes_open.svg)."""
    doc = Doc(220, 80)
    for cx, cy in EYE_CENTRES:
        fill = doc.radial_us([(0, mix(iris, WHITE, 0.35)), (60, iris), (100, dark(iris, 0.35))], cx - 10, cy - 14, 44)
        doc.add(ellipse(cx, cy, 27, 33, fill, stroke(SW * 0.8)))
        doc.add(circle(cx, cy + 4, 13, dark(iris, 0.55)))
        if sparkle:
            doc.add(path(sparkle_path(cx - 8, cy - 10, 13), WHITE))
        else:
            doc.add(circle(cx - 9, cy - 12, 10.5, WHITE))
        doc.add(circle(cx + 10, cy + 12, 5, WHITE, alpha(0.9)))
    return doc


def lashes(kind):
    """Lashes on the upper outer lid of each eye (240 x 100; the eyes' centres at 62,52 and 178,52)."""
    doc = Doc(240, 100)
    for cx, side in ((62, -1), (178, 1)):
        cy = 52
        doc.add(path("M %s %s Q %s %s %s %s" % (f(cx - 28), f(cy - 16), f(cx), f(cy - 44), f(cx + 28), f(cy - 16)),
                     "none", stroke(6)))
        count, length = {"short": (3, 12), "long": (4, 22), "flutter": (5, 18)}[kind]
        for i in range(count):
            t = 0.25 + 0.75 * i / max(1, count - 1)  # from the middle of the lid to its outer end
            a = math.radians(-90 + side * t * 70)
            bx, by = cx + side * t * 26, cy - 30 + t * t * 14
            ex, ey = bx + math.cos(a) * length, by + math.sin(a) * length
            curl = "M %s %s Q %s %s %s %s" % (f(bx), f(by), f(ex - side * 2), f(ey + 2), f(ex + side * 5), f(ey - 3))
            doc.add(path(curl, "none", stroke(4.5)))
        if kind == "flutter":
            doc.add(path(heart_path(cx + side * 38, cy - 36, 7), BERRY, stroke(2)))
    return doc


def eyeshadow(colour):
    """A soft crescent on each lid, above the eye (240 x 100), behind the eyes."""
    doc = Doc(240, 100)
    for cx in (62, 178):
        cy = 52
        # from the outer corners up over the lid, its lower edge on the top of the eye
        d = ("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(cx - 36), f(cy - 12), f(cx), f(cy - 90), f(cx + 36), f(cy - 12),
                                                        f(cx), f(cy - 50), f(cx - 36), f(cy - 12)))
        doc.add(path(d, colour, alpha(0.9)))
        doc.add(path(sparkle_path(cx + 16, cy - 40, 6), WHITE, alpha(0.9)))
    return doc


def blush(colour, hearts=False):
    """Cheek colour over the baby's own cheeks (300 x 80, like baby/cheeks.svg)."""
    doc = Doc(300, 80)
    for cx in (40, 260):
        if hearts:
            doc.add(path(heart_path(cx, 42, 22), colour, alpha(0.75)))
        else:
            doc.add(ellipse(cx, 40, 36, 22, colour, alpha(0.6)))
            doc.add(ellipse(cx, 40, 24, 14, colour, alpha(0.5)))
        doc.add(circle(cx - 12, 32, 4, WHITE, alpha(0.8)))
    return doc


def lips(colour):
    """Coloured lips on the resting smile (120 x 80, like baby/mouth_rest.svg)."""
    doc = Doc(120, 80)
    upper = "M 26 34 Q 44 24 60 32 Q 76 24 94 34 Q 60 44 26 34 Z"
    lower = "M 28 35 Q 60 46 92 35 Q 80 60 60 60 Q 40 60 28 35 Z"
    doc.add(path(upper, colour, stroke(SW * 0.9)))
    doc.add(path(lower, light(colour, 0.1), stroke(SW * 0.9)))
    doc.add(ellipse(52, 46, 9, 4, WHITE, alpha(0.6)))
    return doc


def brows(kind):
    """Eyebrows above the eyes (240 x 60; the eyes' centres at x 62 and 178)."""
    doc = Doc(240, 60)
    # the hair's brown in every style, so each reads on all three skins; they differ in weight
    # and arch
    colour, width, lift = {"natural": (HAIR, 10, 0), "bold": (dark(HAIR, 0.3), 16, -4),
                           "soft": (HAIR, 6, 8), "happy": (HAIR, 10, 12)}[kind]
    for cx, side in ((62, -1), (178, 1)):
        d = "M %s %s Q %s %s %s %s" % (f(cx - side * 26), f(40), f(cx), f(14 - lift), f(cx + side * 30), f(34 - lift / 2))
        doc.add(path(d, "none", stroke(width, colour)))
    return doc


# ---- buttons, icons and the frame ----------------------------------------------------------

def slot(colour=LILAC):
    """The round holder of an item button (140 x 140); the item is drawn over it."""
    doc = Doc(140, 140)
    doc.add(circle(70, 72, 62, dark(colour, 0.25), stroke(SW)))
    doc.add(circle(70, 68, 56, doc.lit(light(colour, 0.4), 70, 68, 56, lift=0.5, drop=0.08)))
    return doc


def none_mark():
    """On an item button: take this off (a soft crossed circle)."""
    doc = Doc(100, 100)
    doc.add(circle(50, 50, 34, "none", stroke(12, light(CORAL, 0.1))))
    doc.add(path("M 26 74 L 74 26", "none", stroke(12, light(CORAL, 0.1))))
    return doc


def category(kind, colour):
    """A category button (150 x 150) with the kind of item drawn on it."""
    doc = Doc(150, 150)
    cx, cy, r = ui.button_base(doc, 150, colour)
    inner = {"shirt": shirt_tee, "trousers": lambda: trousers("shorts"), "bow": lambda: bow("bow"),
             "shoe": lambda: shoe("sneaker"), "toy": lambda: toy("teddy"), "eyes": lambda: eyes("#4AA8E8"),
             "lashes": lambda: lashes("long"), "blush": lambda: blush(CORAL), "lips": lambda: lips(BERRY),
             "shadow": lambda: eyeshadow(GRAPE), "brows": lambda: brows("bold")}[kind]()
    # the item's picture, fitted into the button's face
    crop = {"shirt": (50, 40, 260, 240), "trousers": (60, 190, 240, 140), "bow": (0, 0, 160, 120),
            "shoe": (0, 20, 130, 80), "toy": (30, 80, 140, 190), "eyes": (0, 0, 220, 80),
            "lashes": (0, 0, 240, 100), "blush": (0, 0, 300, 80), "lips": (10, 10, 100, 60),
            "shadow": (0, 0, 240, 100), "brows": (0, 0, 240, 60)}[kind]
    x, y, w, h = crop
    s = (r * 1.5) / max(w, h)
    doc.open_group("translate(%s %s) scale(%s) translate(%s %s)" % (f(cx), f(cy), f(s), f(-x - w / 2), f(-y - h / 2)))
    # the inner picture's gradients get ids of their own beside the button's
    rename = lambda text: re.sub(r'(id="|url\(#)g(\d+)', r'\1i\2', text)
    doc.defs.extend(rename(d) for d in inner.defs)
    doc.body.extend(rename(b) for b in inner.body)
    doc.close_group()
    return doc


def button(kind, colour, size=160):
    doc = Doc(size, size)
    cx, cy, r = ui.button_base(doc, size, colour)
    s = r / 60.0
    if kind == "camera":
        doc.add(rect(cx - 38 * s, cy - 22 * s, 76 * s, 52 * s, WHITE, 12 * s, stroke(SW)))
        doc.add(rect(cx - 16 * s, cy - 32 * s, 32 * s, 14 * s, WHITE, 5 * s, stroke(SW)))
        doc.add(circle(cx, cy + 4 * s, 17 * s, doc.lit(SKY, cx, cy + 4 * s, 17 * s), stroke(SW)))
        doc.add(circle(cx - 5 * s, cy - 1 * s, 5 * s, WHITE))
        doc.add(circle(cx + 27 * s, cy - 12 * s, 4 * s, CORAL))
    elif kind == "all":
        for dx in (-17, 17):
            for dy in (-17, 17):
                doc.add(rect(cx + (dx - 13) * s, cy + (dy - 13) * s, 26 * s, 26 * s, WHITE, 8 * s, stroke(SW * 0.8)))
    elif kind == "wardrobe":
        # a coat hanger with a little dress on it
        doc.add(path("M %s %s Q %s %s %s %s Q %s %s %s %s" % (f(cx - 4 * s), f(cy - 30 * s), f(cx - 4 * s), f(cy - 40 * s),
                                                            f(cx + 4 * s), f(cy - 40 * s), f(cx + 12 * s), f(cy - 40 * s),
                                                            f(cx + 8 * s), f(cy - 30 * s)), "none", stroke(5 * s, WHITE)))
        doc.add(path("M %s %s L %s %s L %s %s Z" % (f(cx), f(cy - 30 * s), f(cx - 36 * s), f(cy - 12 * s),
                                                   f(cx + 36 * s), f(cy - 12 * s)), "none", stroke(6 * s, WHITE)))
        d = ("M %s %s L %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
            f(cx - 12 * s), f(cy - 14 * s), f(cx + 12 * s), f(cy - 14 * s), f(cx + 14 * s), f(cy + 2 * s),
            f(cx + 30 * s), f(cy + 26 * s), f(cx + 32 * s), f(cy + 34 * s), f(cx - 32 * s), f(cy + 34 * s),
            f(cx - 30 * s), f(cy + 26 * s), f(cx - 14 * s), f(cy + 2 * s)))
        doc.add(path(d, doc.lit(PINK, cx, cy + 10 * s, 34 * s), stroke(SW)))
        doc.add(path(heart_path(cx, cy - 4 * s, 5 * s), CORAL))
    elif kind == "save":
        doc.add(path(heart_path(cx, cy + 2 * s, 30 * s), WHITE, stroke(SW)))
        doc.add(path("M %s %s L %s %s L %s %s" % (f(cx - 13 * s), f(cy), f(cx - 3 * s), f(cy + 11 * s),
                                                 f(cx + 15 * s), f(cy - 10 * s)), "none", stroke(7 * s, colour)))
    return doc


def photo_frame():
    """The frame the photo shows in (520 x 660): a thick lilac border with bulbs, open inside
    (the photo, 480 x 640 at 0.9 scale, shows through the middle)."""
    doc = Doc(520, 660)
    outer, inner = rrect(6, 6, 508, 648, 40), rrect(44, 42, 432, 576, 10)
    doc.add(path(outer + " " + inner, doc.lit(LILAC, 260, 330, 330), stroke(SW) + ' fill-rule="evenodd"'))
    doc.add(path(inner, "none", stroke(SW)))
    colours = (CORAL, SUNNY, TEAL, PINK, GRAPE)
    i = 0
    for x in range(60, 480, 60):
        for y in (24, 636):
            doc.add(circle(x, y, 9, colours[i % 5], stroke(3)))
            i += 1
    for y in range(84, 600, 64):
        for x in (25, 495):
            doc.add(circle(x, y, 9, colours[i % 5], stroke(3)))
            i += 1
    return doc


def strip():
    """The panel strip under the items (580 x 190)."""
    doc = Doc(580, 190)
    doc.add(rect(6, 12, 568, 170, dark(PINK, 0.2), 48, stroke(SW)))
    doc.add(rect(14, 8, 552, 160, doc.lit(light(PINK, 0.35), 290, 88, 280, lift=0.5, drop=0.06), 42))
    for x in range(60, 560, 92):
        doc.add(circle(x, 22, 5, WHITE, alpha(0.8)))
    return doc


def trophy():
    """The end card's emblem (300 x 300): a cup with a star and ribbons."""
    doc = Doc(300, 300)
    for side in (-1, 1):
        doc.add(path("M %s 110 Q %s 110 %s 150 Q %s 190 %s 180" % (f(150 + side * 70), f(150 + side * 120),
                                                                 f(150 + side * 110), f(150 + side * 100),
                                                                 f(150 + side * 62)),
                     "none", stroke(16, dark(SUNNY, 0.3))))
    doc.add(path("M 76 70 L 224 70 Q 220 190 150 206 Q 80 190 76 70 Z", doc.lit(SUNNY, 150, 130, 90), stroke(SW)))
    doc.add(rect(128, 200, 44, 40, dark(SUNNY, 0.15), 8, stroke(SW)))
    doc.add(rect(92, 236, 116, 36, doc.lit(CORAL, 150, 250, 60), 14, stroke(SW)))
    doc.add(path(rounded_star(150, 126, 40, 18), WHITE, stroke(SW * 0.8)))
    for x, y, r in ((40, 50, 16), (262, 60, 14), (250, 220, 12), (48, 210, 12)):
        doc.add(path(sparkle_path(x, y, r), WHITE, stroke(2, mix(OUTLINE, SUNNY, 0.4))))
    return doc


# ---- the lists the scenes use (also read by the scene script) ------------------------------

SHIRTS = [("tee", 0, shirt_tee), ("tucked", 1, shirt_tucked), ("dress", 2, dress), ("hoodie", 3, crop_hoodie)]
TROUSERS = [("shorts", 0, lambda: trousers("shorts")), ("long", 0, lambda: trousers("long")),
            ("skirt", 0, lambda: trousers("skirt"))]
SHOES = [("sneaker", 0, lambda: shoe("sneaker")), ("boot", 0, lambda: shoe("boot")),
         ("ballet", 0, lambda: shoe("ballet"))]
BOWS = [("bow", 0, lambda: bow("bow")), ("flower", 0, lambda: bow("flower")), ("crown", 0, lambda: bow("crown"))]
TOYS = [("teddy", 0, lambda: toy("teddy")), ("balloon", 0, lambda: toy("balloon")),
        ("duck", 0, lambda: toy("duck"))]
EYES = [("brown", lambda: eyes("#4A3026")), ("blue", lambda: eyes("#3C8FD8")), ("green", lambda: eyes("#3FA66B")),
        ("violet", lambda: eyes(GRAPE, True))]
LASHES = [("short", lambda: lashes("short")), ("long", lambda: lashes("long")), ("flutter", lambda: lashes("flutter"))]
BLUSH = [("pink", lambda: blush("#FF7FA8")), ("coral", lambda: blush(CORAL)), ("hearts", lambda: blush(BERRY, True))]
LIPS = [("coral", lambda: lips(CORAL)), ("berry", lambda: lips(BERRY)), ("grape", lambda: lips(GRAPE))]
SHADOWS = [("lilac", lambda: eyeshadow("#B99CF0")), ("sky", lambda: eyeshadow("#7CC4F0")),
           ("gold", lambda: eyeshadow("#F5C94A"))]
BROWS = [("natural", lambda: brows("natural")), ("bold", lambda: brows("bold")), ("soft", lambda: brows("soft"))]

CATEGORIES = [("shirt", CORAL), ("trousers", ui.BLUE), ("bow", PINK), ("shoe", SUNNY), ("toy", TEAL),
              ("eyes", SKY), ("lashes", GRAPE), ("blush", PINK), ("lips", CORAL), ("shadow", LILAC),
              ("brows", PEACH)]


def pictures():
    out = {}
    for group, items in (("shirt", SHIRTS), ("trousers", TROUSERS), ("shoe", SHOES), ("bow", BOWS), ("toy", TOYS)):
        for name, _, draw in items:
            out["dressup/%s_%s.svg" % (group, name)] = draw()
    for group, items in (("eyes", EYES), ("lashes", LASHES), ("blush", BLUSH), ("lips", LIPS),
                         ("shadow", SHADOWS), ("brows", BROWS)):
        for name, draw in items:
            out["dressup/%s_%s.svg" % (group, name)] = draw()
    for kind, colour in CATEGORIES:
        out["dressup/cat_%s.svg" % kind] = category(kind, colour)
    out["dressup/slot.svg"] = slot()
    out["dressup/none.svg"] = none_mark()
    out["dressup/btn_camera.svg"] = button("camera", CORAL)
    out["dressup/btn_all.svg"] = button("all", GRAPE, 150)
    out["dressup/btn_save.svg"] = button("save", ui.GREEN)
    out["dressup/btn_wardrobe.svg"] = button("wardrobe", GRAPE, 200)
    out["dressup/photo_frame.svg"] = photo_frame()
    out["dressup/strip.svg"] = strip()
    out["dressup/trophy.svg"] = trophy()
    return out


def main():
    svgkit.write_module_pictures(pictures())


if __name__ == "__main__":
    main()
