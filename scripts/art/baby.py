"""The baby, drawn in parts that scenes stack: body, head, hair, cheeks, eyes, mouth.

Each part draws in its own file's pixel frame; the composite pictures place the parts with
the same offsets that scenes use (see data/art/README.md).
"""

from svgkit import (OUTLINE, WHITE, SUNNY, TEAL, SKINS, Doc, circle, ellipse, path, rect, stroke,
                    alpha, light, dark, mix, rounded_star, outlined_stroke, f)

HAIR = "#5C3B2B"
BLUSH = "#FF8FA3"
MOUTH_INSIDE = "#A9505A"
TONGUE = "#FF9AAE"
IRIS = "#4A3026"
ONESIE = TEAL

# Part frames (pixels) and where each part's centre sits on the head's centre.
HEAD_SIZE = 400
EYES_SIZE = (220, 80)
MOUTH_SIZE = (120, 80)
CHEEKS_SIZE = (300, 80)
BODY_SIZE = 360
EYES_AT = (0, 5)       # pixels from the head centre, y down
CHEEKS_AT = (0, 62)
MOUTH_AT = (0, 92)
HEAD_ABOVE_BODY = 230  # head centre this many pixels above the body centre


def skin_shade(skin):
    return dark(skin, 0.16)


# ---- head -----------------------------------------------------------------------------------

def draw_head(doc, skin, sw):
    shade = skin_shade(skin)
    for side in (-1, 1):
        ex = 200 + side * 156
        doc.add(circle(ex, 228, 34, doc.lit(skin, ex, 228, 34), stroke(sw)))
        doc.add(ellipse(ex + side * 2, 230, 15, 19, shade, alpha(0.8)))
    doc.add(ellipse(200, 212, 158, 148, doc.lit(skin, 200, 212, 158, lift=0.42, drop=0.18), stroke(sw)))
    # soft glow on the upper left of the forehead
    doc.add(ellipse(128, 128, 46, 26, WHITE, alpha(0.24) + ' transform="rotate(-32 128 128)"'))
    # little nose
    doc.add(ellipse(200, 250, 12, 8, shade))
    doc.add(ellipse(196, 247, 4, 2.5, WHITE, alpha(0.5)))


def draw_hair(doc, sw):
    # A cap over the top of the head with a scalloped fringe, and one curl on top.
    top = ("M 52 150 C 50 70 120 52 200 52 C 280 52 350 70 348 150 "
           "Q 330 122 300 128 Q 282 104 252 118 Q 228 96 200 114 "
           "Q 172 96 148 118 Q 118 104 100 128 Q 70 122 52 150 Z")
    fill = doc.radial_us([(0, mix(HAIR, WHITE, 0.28)), (55, HAIR), (100, dark(HAIR, 0.25))], 140, 50, 260)
    doc.add(path(top, fill, stroke(sw)))
    # shine strands
    for d in ("M 110 86 Q 135 72 160 70", "M 122 100 Q 140 90 158 88"):
        doc.add(path(d, "none", stroke(sw * 1.2, mix(HAIR, WHITE, 0.45)) + ' stroke-opacity="0.8"'))
    curl = "M 196 58 C 188 20 238 8 250 34 C 260 56 232 66 224 50"
    for item in outlined_stroke(curl, HAIR, 16, sw):
        doc.add(item)
    doc.add(path("M 206 36 Q 218 22 236 24", "none", stroke(sw * 0.9, mix(HAIR, WHITE, 0.45))))


def draw_eyes_open(doc, sw, ox=0, oy=0):
    for cx in (52 + ox, 168 + ox):
        cy = 42 + oy
        fill = doc.radial_us([(0, mix(IRIS, WHITE, 0.28)), (60, IRIS), (100, dark(IRIS, 0.3))],
                             cx - 10, cy - 14, 44)
        doc.add(ellipse(cx, cy, 27, 33, fill, stroke(sw * 0.8)))
        doc.add(circle(cx - 9, cy - 12, 10.5, WHITE))
        doc.add(circle(cx + 10, cy + 12, 5, WHITE, alpha(0.9)))
        # a small lash at the outer corner
        side = -1 if cx < 110 + ox else 1
        doc.add(path("M %s %s Q %s %s %s %s" % (f(cx + side * 20), f(cy - 24), f(cx + side * 30),
                                                  f(cy - 30), f(cx + side * 34), f(cy - 24)),
                     "none", stroke(sw * 0.8)))


def draw_eyes_closed(doc, sw, ox=0, oy=0):
    for cx in (52 + ox, 168 + ox):
        cy = 40 + oy
        doc.add(path("M %s %s Q %s %s %s %s" % (f(cx - 26), f(cy - 4), f(cx), f(cy + 22),
                                                  f(cx + 26), f(cy - 4)), "none", stroke(sw * 1.2)))
        for dx, dy, ex, ey in ((-14, 9, -20, 18), (0, 13, 0, 23), (14, 9, 20, 18)):
            doc.add(path("M %s %s L %s %s" % (f(cx + dx), f(cy + dy), f(cx + ex), f(cy + ey)),
                         "none", stroke(sw * 0.7)))


def draw_cheeks(doc, ox=0, oy=0):
    for cx in (40 + ox, 260 + ox):
        cy = 40 + oy
        doc.add(ellipse(cx, cy, 34, 21, BLUSH, alpha(0.45)))
        doc.add(ellipse(cx, cy, 22, 13, BLUSH, alpha(0.35)))
        doc.add(circle(cx - 12, cy - 7, 4, WHITE, alpha(0.7)))


# ---- mouths (120 x 80, centre 60 40) --------------------------------------------------------

def draw_mouth(doc, kind, sw, ox=0, oy=0):
    def d(s):
        # shift every coordinate pair of a simple path string
        out, nums = [], s.split()
        i = 0
        while i < len(nums):
            tok = nums[i]
            if tok.isalpha():
                out.append(tok)
                i += 1
            else:
                out.append("%s %s" % (f(float(tok) + ox), f(float(nums[i + 1]) + oy)))
                i += 2
        return " ".join(out)

    if kind == "rest":
        doc.add(path(d("M 30 34 Q 60 60 90 34 Q 60 46 30 34 Z"), MOUTH_INSIDE, stroke(sw)))
        doc.add(path(d("M 26 30 Q 29 35 33 35"), "none", stroke(sw * 0.7)))
        doc.add(path(d("M 94 30 Q 91 35 87 35"), "none", stroke(sw * 0.7)))
    elif kind == "open":
        doc.add(path(d("M 24 24 Q 60 18 96 24 Q 94 72 60 72 Q 26 72 24 24 Z"), MOUTH_INSIDE, stroke(sw)))
        doc.add(path(d("M 38 62 Q 60 42 82 62 Q 60 72 38 62 Z"), TONGUE))
        doc.add(path(d("M 36 28 Q 60 25 84 28 Q 82 34 60 34 Q 38 34 36 28 Z"), WHITE))
    elif kind == "brush":
        doc.add(path(d("M 16 26 Q 60 14 104 26 Q 100 68 60 70 Q 20 68 16 26 Z"), MOUTH_INSIDE, stroke(sw)))
        doc.add(path(d("M 22 29 Q 60 20 98 29 Q 97 42 60 43 Q 23 42 22 29 Z"), WHITE))
        doc.add(path(d("M 28 58 Q 60 48 92 58 Q 84 66 60 67 Q 36 66 28 58 Z"), WHITE))
        for x in (42, 60, 78):
            doc.add(path(d("M %d 26 L %d 41" % (x, x)), "none", stroke(1.6, "#E4D6D0")))
            doc.add(path(d("M %d 54 L %d 64" % (x, x)), "none", stroke(1.6, "#E4D6D0")))
    elif kind == "chew":
        doc.add(path(d("M 30 40 Q 40 28 52 40 Q 62 50 72 38 Q 82 28 92 38"), "none", stroke(sw * 1.1)))
        doc.add(ellipse(60 + ox, 52 + oy, 9, 4, MOUTH_INSIDE, alpha(0.5)))
    elif kind == "drink":
        doc.add(ellipse(60 + ox, 42 + oy, 20, 19, TONGUE, stroke(sw)))
        doc.add(ellipse(60 + ox, 43 + oy, 9, 10, MOUTH_INSIDE))
        doc.add(ellipse(53 + ox, 33 + oy, 5, 3, WHITE, alpha(0.7)))
    elif kind == "sad":
        doc.add(path(d("M 38 50 Q 60 30 82 50 Q 60 42 38 50 Z"), MOUTH_INSIDE, stroke(sw)))


# ---- body (360 x 360, centre 180 180) -------------------------------------------------------

def draw_body(doc, skin, sw):
    onesie_light = light(ONESIE, 0.45)
    # legs and feet behind the torso
    for x in (104, 200):
        doc.add(rect(x, 226, 56, 96, doc.lit(ONESIE, x + 28, 262, 60), 28, stroke(sw)))
    for fx in (128, 232):
        doc.add(ellipse(fx, 328, 44, 25, doc.lit(skin, fx, 328, 44), stroke(sw)))
        doc.add(ellipse(fx - 14, 319, 13, 6, WHITE, alpha(0.35)))
    # chubby arms behind the torso, held out a little
    for arm, hand in (("M 112 132 Q 72 146 50 186", (44, 194)), ("M 248 132 Q 288 146 310 186", (316, 194))):
        for item in outlined_stroke(arm, ONESIE, 58, sw):
            doc.add(item)
        doc.add(circle(hand[0], hand[1], 31, doc.lit(skin, hand[0], hand[1], 31), stroke(sw)))
        doc.add(ellipse(hand[0] - 9, hand[1] - 12, 10, 6, WHITE, alpha(0.4)))
    for d in ("M 38 162 Q 58 176 78 168", "M 322 162 Q 302 176 282 168"):
        doc.add(path(d, "none", stroke(9, onesie_light)))
    torso = ("M 180 48 C 262 48 294 118 294 190 C 294 262 252 298 180 298 "
             "C 108 298 66 262 66 190 C 66 118 98 48 180 48 Z")
    doc.add(path(torso, doc.lit(ONESIE, 180, 170, 130, lift=0.42, drop=0.2), stroke(sw)))
    # tummy patch with a star, a seam at the legs, a highlight along the upper left
    doc.add(ellipse(180, 200, 74, 66, onesie_light,
                    stroke(sw * 0.7, dark(ONESIE, 0.25)) + ' stroke-dasharray="10 10"'))
    doc.add(path(rounded_star(180, 198, 42, 19), doc.lit(SUNNY, 180, 198, 42), stroke(sw * 0.9)))
    doc.add(path("M 136 284 Q 180 258 224 284", "none", stroke(sw * 0.8, dark(ONESIE, 0.3))))
    doc.add(path("M 96 130 Q 86 160 86 196", "none", stroke(11, WHITE) + ' stroke-opacity="0.45"'))


# ---- composites -----------------------------------------------------------------------------

def draw_face(doc, skin, sw, mouth="rest", eyes="open"):
    """Head with hair, cheeks, eyes and a mouth, all in the 400-pixel head frame."""
    draw_head(doc, skin, sw)
    draw_cheeks(doc, 200 + CHEEKS_AT[0] - CHEEKS_SIZE[0] / 2, 200 + CHEEKS_AT[1] - CHEEKS_SIZE[1] / 2)
    ex, ey = 200 + EYES_AT[0] - EYES_SIZE[0] / 2, 200 + EYES_AT[1] - EYES_SIZE[1] / 2
    (draw_eyes_open if eyes == "open" else draw_eyes_closed)(doc, sw, ex, ey)
    draw_mouth(doc, mouth, sw, 200 + MOUTH_AT[0] - MOUTH_SIZE[0] / 2, 200 + MOUTH_AT[1] - MOUTH_SIZE[1] / 2)
    draw_hair(doc, sw)


def head_in(doc, skin, cx, cy, size, sw_px=5, mouth="rest", eyes="open"):
    """The whole face drawn into another picture, centred at (cx, cy), size pixels across."""
    s = size / HEAD_SIZE
    doc.open_group("translate(%s %s) scale(%s) translate(-200 -200)" % (f(cx), f(cy), f(s)))
    draw_face(doc, skin, sw_px / s, mouth, eyes)
    doc.close_group()


def full(skin):
    doc = Doc(300, 420)
    # whole-baby frame: body centre at the origin, head centre 230 px above it; from the
    # curl top (-425) to the feet (175), ears within -195..195.
    top, bottom = -425, 175
    s = 408 / (bottom - top)
    doc.open_group("translate(150 %s) scale(%s)" % (f(6 - top * s), f(s)))
    sw = 5 / s
    doc.open_group("translate(-180 -180)")
    draw_body(doc, skin, sw)
    doc.close_group()
    doc.open_group("translate(-200 %d)" % (-HEAD_ABOVE_BODY - 200))
    draw_face(doc, skin, sw)
    doc.close_group()
    doc.close_group()
    return doc


def pictures():
    out = {}
    for i, skin in enumerate(SKINS):
        d = Doc(HEAD_SIZE, HEAD_SIZE)
        draw_head(d, skin, 5)
        out["baby/head_%d.svg" % i] = d
        d = Doc(BODY_SIZE, BODY_SIZE)
        draw_body(d, skin, 5)
        out["baby/body_%d.svg" % i] = d
        out["baby/full_%d.svg" % i] = full(skin)
    d = Doc(HEAD_SIZE, HEAD_SIZE)
    draw_hair(d, 5)
    out["baby/hair.svg"] = d
    d = Doc(*EYES_SIZE)
    draw_eyes_open(d, 5)
    out["baby/eyes_open.svg"] = d
    d = Doc(*EYES_SIZE)
    draw_eyes_closed(d, 5)
    out["baby/eyes_closed.svg"] = d
    d = Doc(*CHEEKS_SIZE)
    draw_cheeks(d)
    out["baby/cheeks.svg"] = d
    for kind in ("rest", "open", "brush", "chew", "drink"):
        d = Doc(*MOUTH_SIZE)
        draw_mouth(d, kind, 5)
        out["baby/mouth_%s.svg" % kind] = d
    return out
