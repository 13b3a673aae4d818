"""Full-frame backgrounds, 600 x 1000 pixels (6 x 10 units). The middle stays calm so the
baby and the buttons read on top; detail sits near the edges and in the top strip."""

import math

from svgkit import (OUTLINE, WHITE, SKY, MINT, PEACH, PINK, LILAC, SUNNY, CORAL, TEAL, GRAPE, Doc,
                    circle, ellipse, path, rect, stroke, alpha, light, dark, mix, rounded_star,
                    sparkle_path, f)
import props

W, H = 600, 1000


def sky_fill(doc, top=None, bottom=None):
    top = top or mix(SKY, TEAL, 0.22)
    bottom = bottom or light(SKY, 0.55)
    return doc.linear([(0, top), (60, SKY), (100, bottom)])


def home():
    doc = Doc(W, H)
    doc.add(rect(0, 0, W, H, sky_fill(doc)))
    props.sun(doc, 96, 196, 50)
    # a soft rainbow behind the hills
    for i, colour in enumerate((PINK, PEACH, SUNNY, MINT, SKY, LILAC)):
        r = 360 - i * 24
        doc.add(path("M %s 800 A %s %s 0 0 1 %s 800" % (f(300 - r), f(r), f(r), f(300 + r)), "none",
                     'stroke="%s" stroke-width="25" stroke-opacity="0.85"' % light(colour, 0.05)))
    props.cloud(doc, 470, 190, 0.9)
    props.cloud(doc, 110, 460, 0.7)
    props.cloud(doc, 505, 560, 0.6)
    props.hill(doc, "M -10 760 Q 130 660 300 730 T 610 720 L 610 1010 L -10 1010 Z",
               light(mix(MINT, TEAL, 0.25), 0.2))
    props.hill(doc, "M -10 840 Q 160 760 320 830 T 610 800 L 610 1010 L -10 1010 Z", MINT)
    for x, y, c in ((70, 880, CORAL), (160, 940, PINK), (440, 930, GRAPE), (530, 870, SUNNY), (300, 965, CORAL)):
        props.flower(doc, x, y, 13, light(c, 0.2))
    for x, y in ((110, 830), (250, 900), (380, 880), (500, 960), (40, 960)):
        props.grass_tuft(doc, x, y)
    for x, y, r in ((60, 620, 22), (540, 420, 16), (520, 680, 28), (90, 300, 14)):
        props.bubble(doc, x, y, r)
    for x, y, r in ((230, 150, 14), (380, 300, 10), (560, 110, 12), (40, 560, 10)):
        props.twinkle(doc, x, y, r)
    return doc


def select_char():
    doc = Doc(W, H)
    doc.add(rect(0, 0, W, H, doc.linear([(0, light(LILAC, 0.2)), (55, LILAC), (100, PINK)])))
    # big soft polka dots
    for i in range(6):
        for j in range(11):
            x, y = 50 + i * 100 + (50 if j % 2 else 0), 40 + j * 90
            doc.add(circle(x, y, 16, WHITE, alpha(0.28)))
    props.bunting(doc, -10, 610, 118, 30, [CORAL, SUNNY, TEAL, PINK, GRAPE, MINT, CORAL, SUNNY, TEAL])
    # a round stage to stand on
    doc.add(ellipse(300, 905, 320, 120, doc.linear([(0, light(PEACH, 0.3)), (100, dark(PEACH, 0.12))]),
                    stroke(5)))
    doc.add(ellipse(300, 880, 250, 70, light(PEACH, 0.55), alpha(0.8)))
    doc.add(path("M 90 860 Q 150 830 230 822", "none", stroke(9, WHITE) + ' stroke-opacity="0.7"'))
    for x, y, r in ((70, 330, 18), (530, 300, 22), (60, 700, 14), (545, 640, 16), (300, 215, 12)):
        props.twinkle(doc, x, y, r, WHITE)
    for x, y, r in ((520, 460, 22), (80, 500, 20)):
        props.star(doc, x, y, r, SUNNY)
    return doc


def select_level():
    doc = Doc(W, H)
    doc.add(rect(0, 0, W, H, sky_fill(doc)))
    props.cloud(doc, 120, 170, 0.75)
    props.cloud(doc, 480, 240, 0.85)
    props.hill(doc, "M -10 360 Q 150 280 320 340 T 610 330 L 610 1010 L -10 1010 Z",
               light(mix(MINT, TEAL, 0.3), 0.15))
    props.hill(doc, "M -10 520 Q 200 450 360 510 T 610 480 L 610 1010 L -10 1010 Z",
               light(MINT, 0.05))
    props.hill(doc, "M -10 760 Q 140 690 320 750 T 610 700 L 610 1010 L -10 1010 Z",
               mix(MINT, TEAL, 0.12))
    props.tree(doc, 60, 470, 0.7)
    props.tree(doc, 548, 700, 0.8)
    props.tree(doc, 520, 395, 0.5)
    props.tree(doc, 48, 950, 0.75)
    for x, y, c in ((150, 600, CORAL), (440, 620, PINK), (250, 880, GRAPE), (420, 940, SUNNY),
                    (110, 780, PINK), (500, 850, CORAL)):
        props.flower(doc, x, y, 12, light(c, 0.2))
    for x, y in ((200, 420), (420, 460), (330, 650), (80, 650), (200, 980), (560, 980), (360, 820)):
        props.grass_tuft(doc, x, y)
    return doc


def loading():
    doc = Doc(W, H)
    doc.add(rect(0, 0, W, H, doc.linear([(0, mix(SKY, TEAL, 0.2)), (55, SKY), (100, LILAC)])))
    for x, y, r in ((90, 200, 30), (500, 150, 22), (450, 380, 44), (120, 480, 20), (540, 620, 26),
                    (70, 720, 40), (300, 140, 14), (260, 840, 18), (420, 800, 30)):
        props.bubble(doc, x, y, r)
    for x, y, r in ((200, 300, 12), (380, 250, 9), (540, 500, 11), (160, 620, 10), (330, 700, 12)):
        props.twinkle(doc, x, y, r)
    props.cloud(doc, 90, 960, 1.2)
    props.cloud(doc, 320, 990, 1.3)
    props.cloud(doc, 540, 950, 1.1)
    return doc


def bathroom():
    doc = Doc(W, H)
    tile, grout = 75, 4
    doc.add(rect(0, 0, W, 800, WHITE))
    for row in range(11):
        for col in range(8):
            colour = SKY if (row + col) % 2 == 0 else MINT
            x, y = col * tile, row * tile
            if y >= 800:
                continue
            doc.add(rect(x + grout / 2, y + grout / 2, tile - grout, tile - grout,
                         doc.linear([(0, light(colour, 0.25)), (100, colour)], 0, 0, 100, 100), 10))
    # a soft vignette makes the middle brighter than the tiled edges
    doc.add(rect(0, 0, W, 800, doc.radial_us([(0, WHITE, 0.35), (60, WHITE, 0.1), (100, WHITE, 0)],
                                                300, 450, 420)))
    # teal border, then the floor
    doc.add(rect(-10, 770, W + 20, 34, doc.linear([(0, light(TEAL, 0.3)), (100, TEAL)]), 0, stroke(5)))
    doc.add(rect(-10, 804, W + 20, 210, doc.linear([(0, light(PEACH, 0.35)), (100, PEACH)]), 0, stroke(5)))
    for x in range(0, W, 100):
        doc.add(path("M %d 806 L %d 1000" % (x + 50, x + 20), "none", stroke(3, dark(PEACH, 0.12))))
    doc.add(ellipse(300, 905, 230, 60, doc.linear([(0, light(PINK, 0.25)), (100, PINK)]), stroke(5)))
    doc.add(ellipse(300, 905, 196, 44, "none", stroke(4, WHITE) + ' stroke-dasharray="2 14"'))
    # shelf with a duck and a bottle on the left, a towel on the right
    doc.add(rect(20, 300, 150, 24, doc.linear([(0, light(WHITE, 0)), (100, "#F0E6E0")]), 10, stroke(5)))
    props.rubber_duck(doc, 70, 268, 0.75)
    doc.add(rect(120, 230, 36, 70, doc.lit(GRAPE, 138, 260, 40), 12, stroke(5)))
    doc.add(rect(128, 212, 20, 22, light(GRAPE, 0.5), 5, stroke(4)))
    doc.add(path("M 129 248 L 129 280", "none", stroke(6, WHITE) + ' stroke-opacity="0.6"'))
    doc.add(path("M 440 250 L 580 250", "none", stroke(16 + 10)))
    doc.add(path("M 440 250 L 580 250", "none", stroke(16, "#E9DCD4")))
    doc.add(path("M 456 250 L 456 430 Q 505 446 560 430 L 560 250 Z", doc.linear([(0, light(CORAL, 0.45)), (100, light(CORAL, 0.15))], 0, 0, 100, 100), stroke(5)))
    doc.add(path("M 456 400 Q 505 414 560 400", "none", stroke(10, WHITE) + ' stroke-opacity="0.7"'))
    doc.add(path("M 472 270 L 472 380", "none", stroke(8, WHITE) + ' stroke-opacity="0.5"'))
    for x, y, r in ((90, 520, 20), (520, 560, 26), (560, 680, 14), (40, 650, 14), (300, 180, 16)):
        props.bubble(doc, x, y, r)
    return doc


def bedroom():
    doc = Doc(W, H)
    doc.add(rect(0, 0, W, 800, doc.linear([(0, mix(LILAC, GRAPE, 0.18)), (100, LILAC)])))
    for x in range(0, W, 60):
        doc.add(rect(x, 0, 30, 800, WHITE, 0, alpha(0.12)))
    for i, (x, y) in enumerate(((520, 140), (80, 560), (540, 500), (60, 380), (300, 120), (510, 700), (240, 700))):
        if i % 2:
            doc.add(path(rounded_star(x, y, 14, 7), WHITE, alpha(0.55)))
        else:
            doc.add(path("M %s %s A 14 14 0 1 0 %s %s A 10 10 0 1 1 %s %s Z"
                         % (f(x), f(y - 14), f(x), f(y + 14), f(x), f(y - 14)), WHITE, alpha(0.55)))
    # night window with the moon, top left
    x, y, w, h = props.window(doc, 60, 150, 200, 200,
                              doc.linear([(0, mix(GRAPE, "#5A4A9A", 0.3)), (100, GRAPE)]), 5, light(PEACH, 0.4))
    doc.add(circle(205, 205, 30, doc.lit(SUNNY, 205, 205, 30), stroke(4)))
    doc.add(circle(190, 198, 27, mix(GRAPE, "#5A4A9A", 0.25)))
    for sx, sy, r in ((100, 200, 8), (140, 300, 7), (230, 300, 9), (120, 260, 5)):
        props.twinkle(doc, sx, sy, r, SUNNY)
    props.window_bars(doc, x, y, w, h, 5, light(PEACH, 0.4))
    # curtains
    for d in ("M 34 130 Q 80 260 30 380 L 10 380 L 10 130 Z", "M 286 130 Q 240 260 290 380 L 310 380 L 310 130 Z"):
        doc.add(path(d, doc.linear([(0, light(PINK, 0.2)), (100, PINK)], 0, 0, 100, 0), stroke(5)))
    doc.add(rect(0, 118, 330, 20, doc.lit(PEACH, 160, 128, 160), 10, stroke(5)))
    # a hanging mobile of stars at the top right
    for x, y, c in ((430, 250, SUNNY), (490, 300, PINK), (550, 240, SKY)):
        doc.add(path("M %s 100 L %s %s" % (f(x), f(x), f(y - 20)), "none", stroke(3)))
        props.star(doc, x, y, 22, c)
    doc.add(path("M 410 100 Q 490 120 570 100", "none", stroke(8, light(PEACH, 0.2))))
    doc.add(path("M 410 100 Q 490 120 570 100", "none", stroke(3)))
    # skirting board and the floor with a round rug
    doc.add(rect(-10, 770, W + 20, 34, doc.lit(WHITE, 300, 780, 300), 0, stroke(5)))
    doc.add(rect(-10, 804, W + 20, 210, doc.linear([(0, light(PEACH, 0.15)), (100, dark(PEACH, 0.08))]), 0, stroke(5)))
    for y in (850, 905, 960):
        doc.add(path("M 0 %d L 600 %d" % (y, y), "none", stroke(3, dark(PEACH, 0.14))))
    doc.add(ellipse(300, 900, 250, 70, doc.linear([(0, light(LILAC, 0.3)), (100, mix(LILAC, GRAPE, 0.3))]), stroke(5)))
    doc.add(ellipse(300, 900, 180, 44, "none", stroke(8, WHITE) + ' stroke-opacity="0.6"'))
    # bedside lamp, right
    doc.add(rect(500, 650, 80, 120, doc.lit(PEACH, 540, 700, 60), 14, stroke(5)))
    doc.add(rect(530, 600, 20, 52, light(SUNNY, 0.3), 6, stroke(4)))
    doc.add(path("M 490 610 L 515 530 L 565 530 L 590 610 Z", doc.lit(SUNNY, 540, 570, 60), stroke(5)))
    doc.add(circle(540, 580, 70, SUNNY, alpha(0.18)))
    return doc


def kitchen():
    doc = Doc(W, H)
    doc.add(rect(0, 0, W, 700, doc.linear([(0, light(SUNNY, 0.15)), (100, SUNNY)])))
    for x in range(0, W, 50):
        doc.add(rect(x, 0, 25, 700, WHITE, 0, alpha(0.18)))
    # window with a blue sky and curtains
    x, y, w, h = props.window(doc, 190, 150, 220, 200, doc.linear([(0, mix(SKY, TEAL, 0.2)), (100, light(SKY, 0.4))]))
    props.cloud(doc, 250, 220, 0.45)
    doc.add(circle(370, 200, 22, doc.lit(SUNNY, 370, 200, 22), stroke(4)))
    props.window_bars(doc, x, y, w, h)
    for d in ("M 170 124 Q 196 250 160 380 L 140 380 L 140 124 Z", "M 430 124 Q 404 250 440 380 L 460 380 L 460 124 Z"):
        doc.add(path(d, doc.linear([(0, light(CORAL, 0.5)), (100, light(CORAL, 0.3))], 0, 0, 100, 0), stroke(5)))
    doc.add(rect(120, 112, 360, 22, doc.lit(TEAL, 300, 120, 200), 11, stroke(5)))
    # shelves with jars at the sides
    for sx in (20, 450):
        doc.add(rect(sx, 500, 130, 20, doc.lit(PEACH, sx + 65, 510, 70), 8, stroke(5)))
    for jx, jy, c in ((34, 432, CORAL), (84, 446, TEAL), (470, 440, GRAPE), (520, 424, MINT)):
        hgt = 500 - jy
        doc.add(rect(jx, jy, 44, hgt, doc.lit(light(c, 0.2), jx + 22, jy + hgt / 2, 30), 12, stroke(4)))
        doc.add(rect(jx - 3, jy - 10, 50, 16, dark(light(c, 0.2), 0.15), 6, stroke(4)))
        doc.add(path("M %s %s L %s %s" % (f(jx + 11), f(jy + 14), f(jx + 11), f(jy + hgt - 12)),
                     "none", stroke(6, WHITE) + ' stroke-opacity="0.6"'))
    # mint tiled splash-back, the counter, cupboards
    doc.add(rect(0, 700, W, 100, light(MINT, 0.6)))
    for row in range(2):
        for col in range(11):
            tx, ty = col * 60 + (30 if row else 0) - 30, 700 + row * 50
            doc.add(rect(tx + 2, ty + 2, 56, 46, doc.linear([(0, light(MINT, 0.3)), (100, MINT)]), 8))
    doc.add(rect(-10, 796, W + 20, 40, doc.linear([(0, WHITE), (100, "#EFE7E2")]), 10, stroke(5)))
    doc.add(rect(-10, 836, W + 20, 180, doc.linear([(0, light(PEACH, 0.2)), (100, PEACH)]), 0, stroke(5)))
    for cx in (0, 200, 400, 600):
        doc.add(path("M %d 836 L %d 1000" % (cx, cx), "none", stroke(5)))
    for kx in (170, 230, 370, 430):
        doc.add(circle(kx, 900, 10, doc.lit(TEAL, kx, 900, 10), stroke(4)))
    return doc


def stage():
    doc = Doc(W, H)
    doc.add(rect(0, 0, W, H, doc.linear([(0, mix(PINK, GRAPE, 0.25)), (70, PINK), (100, light(PINK, 0.3))])))
    for x in range(0, W, 50):
        doc.add(rect(x, 0, 22, 800, WHITE, 0, alpha(0.14)))
    # spotlight beam and its pool on the floor
    doc.add(path("M 240 90 L 360 90 L 560 900 L 40 900 Z", doc.linear([(0, WHITE, 0.45), (100, WHITE, 0.05)])))
    # floor
    doc.add(path("M -10 790 L 610 790 L 610 1010 L -10 1010 Z", doc.linear([(0, light(PEACH, 0.1)), (100, dark(PEACH, 0.12))]), stroke(5)))
    for x in range(-200, 800, 80):
        doc.add(path("M %d 790 L %d 1000" % (300 + (x - 300) * 0.55, x), "none", stroke(3, dark(PEACH, 0.18))))
    doc.add(ellipse(300, 880, 250, 66, WHITE, alpha(0.35)))
    doc.add(ellipse(300, 880, 180, 44, WHITE, alpha(0.3)))
    # curtains with tassels
    for side in (-1, 1):
        x0 = 300 + side * 310
        x1 = 300 + side * 170
        d = ("M %s 60 L %s 60 Q %s 300 %s 520 Q %s 700 %s 930 L %s 930 Z"
             % (f(x0), f(x1), f(x1 + side * 30), f(x1 + side * 85), f(x1 + side * 40), f(x1 + side * 60), f(x0)))
        doc.add(path(d, doc.linear([(0, light(CORAL, 0.3)), (100, mix(CORAL, GRAPE, 0.2))],
                                   0 if side < 0 else 100, 0, 100 if side < 0 else 0, 0), stroke(5)))
        for k in (0.3, 0.6):
            fx = x0 + (x1 - x0) * k
            doc.add(path("M %s 80 Q %s 500 %s 920" % (f(fx), f(fx + side * 20), f(fx)), "none",
                         stroke(8, WHITE) + ' stroke-opacity="0.22"'))
        tx = x1 + side * 86
        doc.add(path("M %s 520 Q %s 540 %s 520" % (f(tx - 40 * side), f(tx), f(tx + 40 * side)), "none", stroke(12 + 8)))
        doc.add(path("M %s 520 Q %s 540 %s 520" % (f(tx - 40 * side), f(tx), f(tx + 40 * side)), "none", stroke(12, SUNNY)))
    # pelmet with scallops and a string of lights
    d = "M -10 0 L 610 0 L 610 110"
    for i in range(6):
        xr = 610 - i * 103.3
        d += " Q %s 160 %s 110" % (f(xr - 51.6), f(xr - 103.3))
    doc.add(path(d + " Z", doc.linear([(0, mix(GRAPE, CORAL, 0.3)), (100, light(GRAPE, 0.15))]), stroke(5)))
    doc.add(path("M 0 150 Q 150 210 300 160 Q 450 210 600 150", "none", stroke(4)))
    bulbs = (CORAL, SUNNY, TEAL, PINK, GRAPE, SUNNY, TEAL, CORAL, SUNNY)
    for i, c in enumerate(bulbs):
        t = (i + 0.5) / len(bulbs)
        x = 600 * t
        local = (t * 2) % 1
        y = 150 + 4 * local * (1 - local) * 42 - (8 if abs(t - 0.5) < 0.06 else 0)
        doc.add(circle(x, y + 16, 26, light(c, 0.3), alpha(0.35)))
        doc.add(rect(x - 7, y - 4, 14, 12, "#E9DCD4", 3, stroke(3)))
        doc.add(ellipse(x, y + 18, 11, 14, doc.lit(light(c, 0.2), x, y + 18, 14), stroke(3.5)))
        doc.add(ellipse(x - 4, y + 13, 3, 4, WHITE, alpha(0.8)))
    for x, y, r in ((300, 240, 16), (110, 330, 10), (490, 360, 12)):
        props.twinkle(doc, x, y, r)
    return doc


def pictures():
    return {"bg/home.svg": home(), "bg/select_char.svg": select_char(), "bg/select_level.svg": select_level(),
            "bg/loading.svg": loading(), "bg/bathroom.svg": bathroom(), "bg/bedroom.svg": bedroom(),
            "bg/kitchen.svg": kitchen(), "bg/stage.svg": stage()}
