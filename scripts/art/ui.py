"""Interface pictures: round buttons with drawn icons, the logo, level badges, dialog panels,
the loading bar. No words anywhere: every meaning is carried by a picture."""

import math

from svgkit import (OUTLINE, WHITE, SKY, MINT, PEACH, PINK, LILAC, SUNNY, CORAL, TEAL, GRAPE, SKINS,
                    Doc, circle, ellipse, path, rect, stroke, alpha, light, dark, mix, poly,
                    rounded_star, outlined_stroke, blob, f)
import baby
import props

GREEN = "#5CCB7A"
BLUE = mix(SKY, "#4AA8E8", 0.55)
SW = 5


def button_base(doc, size, colour):
    """Round button: a darker lip at the bottom, a lit face, a gloss on the upper left.
    Returns the face's centre and radius for the icon."""
    c = size / 2
    r = size / 2 - 8
    doc.add(circle(c, c + 2, r, dark(colour, 0.28), stroke(SW)))
    face_r = r - 6
    fc = c - 4
    doc.add(circle(c, fc, face_r, doc.lit(colour, c, fc, face_r, lift=0.45, drop=0.12)))
    doc.add(ellipse(c - face_r * 0.42, fc - face_r * 0.5, face_r * 0.32, face_r * 0.17, WHITE,
                    alpha(0.55) + ' transform="rotate(-35 %s %s)"' % (f(c - face_r * 0.42), f(fc - face_r * 0.5))))
    return c, fc, face_r


def icon_shape(doc, d, fill=WHITE, round_px=8):
    """A filled icon with soft corners and a brown outline: a thick outline stroke under a
    thinner white one of the same path rounds every corner."""
    doc.add(path(d, OUTLINE, stroke(round_px * 2 + SW * 2)))
    doc.add(path(d, fill, stroke(round_px * 2, fill)))


def icon_line(doc, d, width=18, colour=WHITE):
    for item in outlined_stroke(d, colour, width, SW * 0.9):
        doc.add(item)


def scaled(points, cx, cy, s):
    return [(cx + x * s, cy + y * s) for x, y in points]


def icon(kind, doc, cx, cy, r, colour):
    s = r / 60.0  # icons are laid out for a face of radius 60
    if kind == "play":
        icon_shape(doc, poly(scaled([(-18, -30), (32, 0), (-18, 30)], cx + 3 * s, cy, s)), round_px=9 * s)
    elif kind == "home":
        icon_shape(doc, poly(scaled([(-34, -2), (0, -32), (34, -2), (24, -2), (24, 30), (-24, 30), (-24, -2)], cx, cy, s)),
                   round_px=5 * s)
        doc.add(rect(cx - 9 * s, cy + 8 * s, 18 * s, 23 * s, dark(colour, 0.05), 6 * s, stroke(SW * 0.8)))
    elif kind in ("next", "back"):
        k = 1 if kind == "next" else -1
        pts = [(-30, -9), (4, -9), (4, -26), (32, 0), (4, 26), (4, 9), (-30, 9)]
        icon_shape(doc, poly(scaled([(x * k, y) for x, y in pts], cx, cy, s)), round_px=5 * s)
    elif kind in ("sound_on", "sound_off"):
        icon_shape(doc, poly(scaled([(-34, -11), (-20, -11), (0, -28), (0, 28), (-20, 11), (-34, 11)],
                                    cx - 2 * s, cy, s)), round_px=4 * s)
        if kind == "sound_on":
            icon_line(doc, "M %s %s Q %s %s %s %s" % (f(cx + 12 * s), f(cy - 12 * s), f(cx + 22 * s), f(cy),
                                                      f(cx + 12 * s), f(cy + 12 * s)), 8 * s)
            icon_line(doc, "M %s %s Q %s %s %s %s" % (f(cx + 24 * s), f(cy - 24 * s), f(cx + 42 * s), f(cy),
                                                      f(cx + 24 * s), f(cy + 24 * s)), 8 * s)
        else:
            icon_line(doc, "M %s %s L %s %s M %s %s L %s %s" % (
                f(cx + 14 * s), f(cy - 13 * s), f(cx + 38 * s), f(cy + 13 * s),
                f(cx + 38 * s), f(cy - 13 * s), f(cx + 14 * s), f(cy + 13 * s)), 9 * s, mix(CORAL, WHITE, 0.2))
    elif kind == "setting":
        pts = []
        teeth = 8
        for i in range(teeth * 4):
            a = math.radians(i * 360 / (teeth * 4) - 11.25)
            rr = 34 if (i % 4) in (1, 2) else 25
            pts.append((math.cos(a) * rr, math.sin(a) * rr))
        icon_shape(doc, poly(scaled(pts, cx, cy, s)), round_px=3 * s)
        doc.add(circle(cx, cy, 11 * s, dark(colour, 0.05), stroke(SW * 0.8)))
    elif kind in ("close", "no"):
        icon_line(doc, "M %s %s L %s %s M %s %s L %s %s" % (
            f(cx - 22 * s), f(cy - 22 * s), f(cx + 22 * s), f(cy + 22 * s),
            f(cx + 22 * s), f(cy - 22 * s), f(cx - 22 * s), f(cy + 22 * s)), 17 * s)
    elif kind == "yes":
        icon_line(doc, "M %s %s L %s %s L %s %s" % (
            f(cx - 26 * s), f(cy + 2 * s), f(cx - 8 * s), f(cy + 20 * s), f(cx + 28 * s), f(cy - 20 * s)), 17 * s)
    elif kind == "more":
        for (dx, dy), c in zip(((-17, -17), (17, -17), (-17, 17), (17, 17)), (CORAL, SUNNY, TEAL, GRAPE)):
            x, y = cx + dx * s, cy + dy * s
            doc.add(rect(x - 14 * s, y - 14 * s, 28 * s, 28 * s, doc.lit(light(c, 0.1), x, y, 16 * s), 8 * s,
                         stroke(SW * 0.8)))
            doc.add(circle(x - 5 * s, y - 5 * s, 4 * s, WHITE, alpha(0.7)))
    elif kind == "privacy":
        d = ("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
            f(cx), f(cy - 32 * s), f(cx + 14 * s), f(cy - 24 * s), f(cx + 30 * s), f(cy - 24 * s),
            f(cx + 30 * s), f(cy - 4 * s), f(cx + 30 * s), f(cy + 22 * s), f(cx), f(cy + 34 * s),
            f(cx - 30 * s), f(cy + 22 * s), f(cx - 30 * s), f(cy - 4 * s),
            f(cx - 30 * s), f(cy - 24 * s), f(cx - 14 * s), f(cy - 24 * s), f(cx), f(cy - 32 * s)))
        icon_shape(doc, d, round_px=3 * s)
        doc.add(path("M %s %s L %s %s L %s %s" % (f(cx - 12 * s), f(cy), f(cx - 3 * s), f(cy + 10 * s),
                                                 f(cx + 13 * s), f(cy - 9 * s)), "none", stroke(7 * s, colour)))
    elif kind == "rate":
        d = rounded_star(cx, cy + 2 * s, 38 * s, 18 * s)
        doc.add(path(d, OUTLINE, stroke(SW * 2)))
        doc.add(path(d, doc.lit(SUNNY, cx, cy, 38 * s)))
        doc.add(ellipse(cx - 9 * s, cy - 8 * s, 6 * s, 4 * s, WHITE, alpha(0.85)))


BUTTONS = {
    "btn_play": (260, TEAL), "btn_home": (160, BLUE), "btn_next": (160, TEAL), "btn_back": (160, TEAL),
    "btn_sound_on": (160, BLUE), "btn_sound_off": (160, BLUE), "btn_setting": (160, GRAPE),
    "btn_close": (160, CORAL), "btn_yes": (160, GREEN), "btn_no": (160, CORAL), "btn_more": (160, SUNNY),
    "btn_privacy": (160, TEAL), "btn_rate": (160, PINK),
}


def button(name):
    size, colour = BUTTONS[name]
    doc = Doc(size, size)
    cx, cy, r = button_base(doc, size, colour)
    icon(name[4:], doc, cx, cy, r, colour)
    return doc


# ---- logo -----------------------------------------------------------------------------------

def logo(skin=1):
    doc = Doc(500, 300)
    # a puffy cloud plaque behind the face
    for i, colour in enumerate((CORAL, SUNNY, MINT, SKY, GRAPE)):
        r = 232 - i * 16
        doc.add(path("M %s 250 A %s %s 0 0 1 %s 250" % (f(250 - r), f(r), f(r), f(250 + r)), "none",
                     stroke(16, light(colour, 0.25))))
    parts = [(250, 168, 112), (136, 192, 74), (364, 192, 74), (78, 224, 44), (422, 224, 44),
             (190, 118, 66), (310, 118, 66), (250, 230, 66)]
    blob(doc, parts, light(PINK, 0.1), 6)
    doc.add(ellipse(150, 110, 46, 20, WHITE, alpha(0.5) + ' transform="rotate(-25 150 110)"'))
    for x, y, r in ((36, 150, 22), (470, 140, 18), (60, 96, 12), (446, 92, 10)):
        props.bubble(doc, x, y, r, 4)
    baby.head_in(doc, SKINS[skin], 250, 166, 236, 6, mouth="open")
    props.star(doc, 392, 228, 38, SUNNY, 5)
    props.star(doc, 104, 232, 26, light(TEAL, 0.2), 5)
    props.twinkle(doc, 330, 70, 14, WHITE, 1)
    props.twinkle(doc, 168, 66, 10, WHITE, 1)
    return doc


# ---- level badges ---------------------------------------------------------------------------

DIGITS = {
    1: "M 36 34 L 58 16 L 58 124",
    2: "M 24 44 C 24 6 82 6 80 44 C 79 70 44 92 22 124 L 82 124",
    3: "M 24 30 C 38 4 84 8 78 42 C 74 62 56 66 46 66 C 60 66 86 72 82 100 C 78 134 32 134 22 110",
    4: "M 46 16 L 20 86 L 88 86 M 68 50 L 68 124",
    5: "M 80 16 L 32 16 L 27 62 C 45 50 85 52 84 90 C 83 130 35 132 22 110",
    6: "M 74 18 C 44 18 22 52 22 88 C 22 118 40 128 54 128 C 74 128 86 112 86 94 "
       "C 86 74 72 62 54 62 C 38 62 24 74 22 88",
    7: "M 20 16 L 82 16 L 42 124",
    8: "M 54 66 C 26 66 26 16 54 16 C 82 16 82 66 54 66 C 20 66 20 124 54 124 C 88 124 88 66 54 66 Z",
    9: "M 84 52 C 84 74 70 84 54 84 C 36 84 22 72 22 50 C 22 28 38 16 54 16 C 74 16 86 30 86 56 "
       "C 86 96 66 124 34 124",
    0: "M 54 16 C 24 16 20 48 20 70 C 20 92 24 124 54 124 C 84 124 88 92 88 70 C 88 48 84 16 54 16 Z",
}
LEVEL_COLOURS = (CORAL, SUNNY, TEAL, GRAPE, PINK, BLUE, GREEN)


def badge_base(doc, colour, size=180):
    c = size / 2
    doc.add(circle(c, c + 3, 80, dark(colour, 0.28), stroke(SW)))
    doc.add(circle(c, c - 3, 74, doc.lit(colour, c, c - 3, 74, lift=0.45, drop=0.12)))
    doc.add(circle(c, c - 3, 60, "none", stroke(4, WHITE) + ' stroke-opacity="0.55" stroke-dasharray="3 12"'))
    doc.add(ellipse(c - 34, c - 40, 22, 11, WHITE, alpha(0.55) + ' transform="rotate(-35 %s %s)"'
                    % (f(c - 34), f(c - 40))))
    return c, c - 3


def level(n):
    doc = Doc(180, 180)
    cx, cy = badge_base(doc, LEVEL_COLOURS[n - 1])
    s = 0.72
    doc.open_group("translate(%s %s) scale(%s) translate(-52 -70)" % (f(cx), f(cy), f(s)))
    for item in outlined_stroke(DIGITS[n], WHITE, 22 / s, SW / s):
        doc.add(item)
    doc.close_group()
    return doc


def level_locked():
    doc = Doc(180, 180)
    cx, cy = badge_base(doc, mix(LILAC, "#A99BC8", 0.5))
    doc.add(path("M %s %s L %s %s A 20 20 0 0 1 %s %s L %s %s" % (f(cx - 20), f(cy - 2), f(cx - 20), f(cy - 22),
                                                                   f(cx + 20), f(cy - 22), f(cx + 20), f(cy - 2)),
                 "none", stroke(14 + 2 * SW)))
    doc.add(path("M %s %s L %s %s A 20 20 0 0 1 %s %s L %s %s" % (f(cx - 20), f(cy - 2), f(cx - 20), f(cy - 22),
                                                                   f(cx + 20), f(cy - 22), f(cx + 20), f(cy - 2)),
                 "none", stroke(14, "#F3EEF9")))
    doc.add(rect(cx - 36, cy - 6, 72, 56, doc.lit(SUNNY, cx, cy + 22, 40), 14, stroke(SW)))
    doc.add(circle(cx, cy + 16, 8, OUTLINE))
    doc.add(path("M %s %s L %s %s" % (f(cx), f(cy + 18), f(cx), f(cy + 34)), "none", stroke(7)))
    doc.add(ellipse(cx - 20, cy + 4, 8, 4, WHITE, alpha(0.7)))
    return doc


def level_highlight():
    doc = Doc(220, 220)
    doc.add(circle(110, 110, 108, doc.radial_us([(0, SUNNY, 0), (62, SUNNY, 0), (76, SUNNY, 0.85),
                                                  (88, SUNNY, 0.45), (100, SUNNY, 0)], 110, 110, 108)))
    doc.add(circle(110, 110, 88, "none", stroke(5, WHITE) + ' stroke-opacity="0.9" stroke-dasharray="2 16"'))
    for a in (0, 72, 144, 216, 288):
        x, y = 110 + math.cos(math.radians(a - 90)) * 96, 110 + math.sin(math.radians(a - 90)) * 96
        props.twinkle(doc, x, y, 11, WHITE, 1)
    return doc


TRAIL = [(300, 860), (160, 755), (420, 650), (180, 545), (420, 440), (190, 335), (390, 230)]


def level_path():
    doc = Doc(600, 1000)
    d = "M %s %s" % TRAIL[0]
    for (x0, y0), (x1, y1) in zip(TRAIL, TRAIL[1:]):
        my = (y0 + y1) / 2
        d += " C %s %s %s %s %s %s" % (f(x0), f(my), f(x1), f(my), f(x1), f(y1))
    doc.add(path(d, "none", stroke(40 + 2 * SW)))
    doc.add(path(d, "none", stroke(40, light(PEACH, 0.1))))
    doc.add(path(d, "none", stroke(18, WHITE) + ' stroke-dasharray="0.5 38"'))
    return doc


# ---- dialogs --------------------------------------------------------------------------------

def panel_shape(doc, x, y, w, h, rim, inner=None):
    doc.add(rect(x, y + 6, w, h - 6, dark(rim, 0.25), 46, stroke(SW)))
    doc.add(rect(x + 4, y + 2, w - 8, h - 14, doc.linear([(0, light(rim, 0.3)), (100, rim)]), 42))
    doc.add(rect(x + 24, y + 22, w - 48, h - 54, inner or doc.linear([(0, WHITE), (100, light(PEACH, 0.6))]), 28,
                 stroke(SW * 0.8, dark(rim, 0.2))))
    doc.add(path("M %s %s Q %s %s %s %s" % (f(x + 18), f(y + 60), f(x + 20), f(y + 14), f(x + 70), f(y + 12)),
                 "none", stroke(8, WHITE) + ' stroke-opacity="0.7"'))


def panel():
    doc = Doc(500, 400)
    panel_shape(doc, 10, 10, 480, 380, PINK)
    for x, y in ((470, 40), (30, 370)):
        props.twinkle(doc, x, y, 14, SUNNY, 1)
    return doc


def panel_quit(skin):
    doc = Doc(520, 520)
    panel_shape(doc, 10, 10, 500, 500, LILAC)
    # the baby asks whether to leave: worried brows, a small frown, a drop of worry
    baby.head_in(doc, skin, 260, 200, 290, SW, mouth="sad")
    for side in (-1, 1):
        bx = 260 + side * 42
        doc.add(path("M %s %s Q %s %s %s %s" % (f(bx - side * 18), f(160), f(bx), f(158), f(bx + side * 18), f(170)),
                     "none", stroke(SW)))
    doc.add(path("M 392 150 Q 408 176 392 184 Q 376 176 392 150 Z", light(SKY, 0.1), stroke(3, mix(OUTLINE, SKY, 0.4))))
    doc.add(ellipse(388, 172, 3, 5, WHITE, alpha(0.9)))
    return doc


def promo_frame():
    doc = Doc(200, 200)
    ring = ("M 20 8 L 180 8 Q 192 8 192 20 L 192 180 Q 192 192 180 192 L 20 192 Q 8 192 8 180 L 8 20 Q 8 8 20 8 Z "
            "M 36 26 L 164 26 Q 174 26 174 36 L 174 164 Q 174 174 164 174 L 36 174 Q 26 174 26 164 L 26 36 "
            "Q 26 26 36 26 Z")
    doc.add(path(ring, doc.linear([(0, light(GRAPE, 0.35)), (100, GRAPE)], 0, 0, 100, 100),
                 'fill-rule="evenodd" ' + stroke(SW)))
    doc.add(path("M 16 60 L 16 24 Q 16 16 26 16 L 70 16", "none", stroke(5, WHITE) + ' stroke-opacity="0.7"'))
    for x, y in ((17, 17), (183, 17), (17, 183), (183, 183)):
        doc.add(circle(x, y, 6, SUNNY, stroke(3)))
    return doc


def tall_panel(emblem):
    doc = Doc(560, 700)
    panel_shape(doc, 10, 10, 540, 680, SKY if emblem == "shield" else MINT)
    # the sheet below the emblem stays plain: the game writes its title and text there
    cx, cy = 280, 120
    doc.add(circle(cx, cy, 62, doc.lit(TEAL if emblem == "shield" else GRAPE, cx, cy, 62), stroke(SW)))
    if emblem == "shield":
        icon("privacy", doc, cx, cy, 62, TEAL)
    else:
        doc.add(rect(cx - 26, cy - 34, 52, 68, WHITE, 8, stroke(SW)))
        for k in range(4):
            doc.add(path("M %s %s L %s %s" % (f(cx - 15), f(cy - 18 + k * 12), f(cx + (15 if k < 3 else 2)),
                                              f(cy - 18 + k * 12)), "none", stroke(4, light(GRAPE, 0.1))))
        doc.add(path(rounded_star(cx + 22, cy + 28, 16, 8), doc.lit(SUNNY, cx + 22, cy + 28, 16), stroke(4)))
    return doc


# ---- loading --------------------------------------------------------------------------------

def bar_back():
    doc = Doc(420, 60)
    doc.add(rect(4, 4, 412, 52, doc.linear([(0, dark(LILAC, 0.12)), (100, LILAC)]), 26, stroke(SW)))
    doc.add(rect(12, 12, 396, 36, dark(LILAC, 0.06), 18))
    return doc


def bar_fill():
    doc = Doc(400, 40)
    doc.add(rect(2, 2, 396, 36, doc.linear([(0, light(CORAL, 0.25)), (100, mix(CORAL, SUNNY, 0.45))], 0, 0, 100, 0), 18))
    doc.add(rect(16, 7, 368, 9, WHITE, 5, alpha(0.55)))
    return doc


def baby_bounce(skin):
    doc = Doc(300, 300)
    baby.head_in(doc, skin, 150, 155, 286, SW, mouth="open")
    return doc


def loading_bubble():
    doc = Doc(80, 80)
    props.bubble(doc, 40, 40, 36, 3)
    return doc


def pictures():
    out = {"ui/%s.svg" % name: button(name) for name in BUTTONS}
    out["ui/logo.svg"] = logo()
    for skin in range(3):  # the face in the skin the child chose
        out["ui/logo_%d.svg" % skin] = logo(skin)
    for n in range(1, 8):
        out["ui/level_%d.svg" % n] = level(n)
    out["ui/level_locked.svg"] = level_locked()
    out["ui/level_highlight.svg"] = level_highlight()
    out["ui/level_path.svg"] = level_path()
    out["ui/panel.svg"] = panel()
    # the quit dialog's worried baby in each skin; the dialog shows the chosen one
    for i, skin in enumerate(SKINS):
        out["ui/panel_quit_%d.svg" % i] = panel_quit(skin)
    out["ui/promo_frame.svg"] = promo_frame()
    out["ui/terms_panel.svg"] = tall_panel("scroll")
    out["ui/privacy_panel.svg"] = tall_panel("shield")
    out["loading/bar_back.svg"] = bar_back()
    out["loading/bar_fill.svg"] = bar_fill()
    # The loading screens' baby in each skin; the screen shows the chosen one.
    for i, skin in enumerate(SKINS):
        out["loading/baby_bounce_%d.svg" % i] = baby_bounce(skin)
    out["loading/bubble.svg"] = loading_bubble()
    return out
