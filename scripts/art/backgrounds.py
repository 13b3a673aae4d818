"""Full-frame backgrounds: the 600 x 1000 pixel frame (6 x 10 units) and the room carried on
around it to 750 x 1400 (see backdrop.py). The middle stays calm so the baby and the buttons read
on top; detail sits near the edges and in the top strip."""

import math

from svgkit import (OUTLINE, WHITE, SKY, MINT, PEACH, PINK, LILAC, SUNNY, CORAL, TEAL, GRAPE, Doc,
                    circle, ellipse, path, rect, stroke, alpha, light, dark, mix, rounded_star,
                    sparkle_path, f)
import backdrop
import props
from backdrop import (W, H, LEFT, TOP, RIGHT, BOTTOM, MX, canvas, box_linear, line_on, beyond, path_box)

WIDE = RIGHT - LEFT  # the whole canvas across


def sky_fill(doc, top=None, bottom=None):
    top = top or mix(SKY, TEAL, 0.22)
    bottom = bottom or light(SKY, 0.55)
    return doc.linear([(0, top), (60, SKY), (100, bottom)])


def hill_on(doc, frame_d, d, colour):
    """A hill drawn by the path d, shaded as the path frame_d (its part across the frame) was."""
    stops = [(0, light(colour, 0.3)), (45, colour), (100, dark(colour, 0.1))]
    doc.add(path(d, box_linear(doc, stops, path_box(frame_d)), stroke(4)))


def sky_beyond(doc, top_colour, high_colour, fill):
    """The sky carried on: the same gradient beside the frame, deepening above it."""
    doc.add(rect(LEFT, 0, WIDE, H, fill))
    doc.add(rect(LEFT, TOP, WIDE, -TOP, doc.linear([(0, high_colour), (100, top_colour)])))


def home():
    doc = canvas()
    sky_beyond(doc, mix(SKY, TEAL, 0.22), mix(SKY, TEAL, 0.34), sky_fill(doc))
    # high up, for tall screens: a small cloud and a kite on its string
    props.cloud(doc, 400, -120, 0.6)
    doc.add(path("M 150 -20 Q 190 -60 180 -110", "none", stroke(3, dark(SKY, 0.3))))
    doc.add(path("M 180 -170 L 210 -130 L 180 -100 L 150 -130 Z", doc.lit(CORAL, 180, -135, 34), stroke(4)))
    doc.add(path("M 180 -170 L 180 -100 M 150 -130 L 210 -130", "none", stroke(3, light(CORAL, 0.5))))
    for x, y, r in ((60, -60, 10), (560, -40, 12), (300, -170, 9), (-40, 250, 9), (640, 360, 10)):
        props.twinkle(doc, x, y, r)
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
    back = "M -10 760 Q 130 660 300 730 T 610 720 L 610 1010 L -10 1010 Z"
    hill_on(doc, back, "M -85 790 Q -45 785 -10 760 Q 130 660 300 730 T 610 720 Q 645 700 685 698 "
            "L 685 1210 L -85 1210 Z", light(mix(MINT, TEAL, 0.25), 0.2))
    front = "M -10 840 Q 160 760 320 830 T 610 800 L 610 1010 L -10 1010 Z"
    hill_on(doc, front, "M -85 862 Q -52.5 860 -10 840 Q 160 760 320 830 T 610 800 Q 642.5 775 685 770 "
            "L 685 1210 L -85 1210 Z", MINT)
    for x, y, c in ((70, 880, CORAL), (160, 940, PINK), (440, 930, GRAPE), (530, 870, SUNNY), (300, 965, CORAL)):
        props.flower(doc, x, y, 13, light(c, 0.2))
    for x, y in ((110, 830), (250, 900), (380, 880), (500, 960), (40, 960)):
        props.grass_tuft(doc, x, y)
    for x, y, r in ((60, 620, 22), (540, 420, 16), (520, 680, 28), (90, 300, 14)):
        props.bubble(doc, x, y, r)
    for x, y, r in ((230, 150, 14), (380, 300, 10), (560, 110, 12), (40, 560, 10)):
        props.twinkle(doc, x, y, r)
    # the meadow carried on below and beside the frame: more flowers, a pebble path, a ladybird
    for x, y, c, r in ((-38, 905, PINK, 11), (640, 930, CORAL, 11), (90, 1070, SUNNY, 14), (230, 1130, LILAC, 12),
                       (410, 1060, PINK, 13), (560, 1120, CORAL, 12), (-30, 1150, GRAPE, 11)):
        props.flower(doc, x, y, r, light(c, 0.2))
    for x, y in ((-45, 1010), (645, 1040), (170, 1040), (330, 1160), (480, 1150), (20, 1110), (620, 1180)):
        props.grass_tuft(doc, x, y)
    for x, y, rx in ((290, 1070, 26), (330, 1100, 20), (300, 1130, 16)):
        doc.add(ellipse(x, y, rx, rx * 0.55, light(PEACH, 0.2), stroke(3)))
    doc.add(ellipse(520, 1040, 13, 11, doc.lit(CORAL, 520, 1040, 13), stroke(3)))
    doc.add(path("M 520 1029 L 520 1051", "none", stroke(2.5)))
    for x, y in ((514, 1036), (527, 1044)):
        doc.add(circle(x, y, 2.5, OUTLINE))
    return doc


def select_char():
    doc = canvas()
    wall = doc.linear([(0, light(LILAC, 0.2)), (55, LILAC), (100, PINK)])
    doc.add(rect(LEFT, 0, WIDE, H, wall))
    doc.add(rect(LEFT, TOP, WIDE, -TOP, doc.linear([(0, light(LILAC, 0.45)), (100, light(LILAC, 0.2))])))
    doc.add(rect(LEFT, H, WIDE, BOTTOM - H, doc.linear([(0, PINK), (100, mix(PINK, LILAC, 0.35))])))
    # the polka dots carried on around the frame (the frame's own are drawn below)
    for i in range(-1, 8):
        for j in range(-3, 14):
            x, y = 50 + i * 100 + (50 if j % 2 else 0), 40 + j * 90
            if (0 <= j < 11 and 0 <= i < 6) or not (-MX + 24 <= x <= RIGHT - 24) or x == 0:
                continue
            if TOP + 24 <= y <= BOTTOM - 24:
                doc.add(circle(x, y, 16, WHITE, alpha(0.28)))
    doc.add(rect(0, 0, W, H, wall))
    # big soft polka dots
    for i in range(6):
        for j in range(11):
            x, y = 50 + i * 100 + (50 if j % 2 else 0), 40 + j * 90
            doc.add(circle(x, y, 16, WHITE, alpha(0.28)))
    # the bunting's string runs on to the walls, with one more flag on each side
    for x_end, side in ((-10, -1), (610, 1)):
        backdrop.string_to_hook(doc, x_end, 118, 60 / 310, side, OUTLINE, 4)
    for x, colour in ((-34, SUNNY), (634, PINK)):
        y = 118 - abs(x - (-10 if x < 0 else 610)) * 60 / 310
        doc.add(path("M %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            f(x - 17), f(y - 2), f(x + 17), f(y - 2), f(x + 5), f(y + 32), f(x), f(y + 46),
            f(x - 5), f(y + 32), f(x - 17), f(y - 2)), colour, stroke(4)))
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
    # beyond the frame: twinkles up high, a balloon, and confetti on the floor below the stage
    for x, y, r in ((120, -80, 14), (470, -150, 12), (-40, 420, 11), (640, 760, 12), (200, 1150, 10)):
        props.twinkle(doc, x, y, r, WHITE)
    props.star(doc, 330, -60, 18, light(CORAL, 0.3))
    doc.add(path("M 560 -42 Q 552 -22 558 -5", "none", stroke(3)))
    doc.add(ellipse(560, -80, 30, 38, doc.lit(TEAL, 560, -80, 34), stroke(4)))
    doc.add(path("M 554 -42 L 566 -42 L 560 -36 Z", TEAL, stroke(3)))
    for x, y, c, turn in ((80, 1080, CORAL, 20), (250, 1110, TEAL, -30), (420, 1070, SUNNY, 45), (520, 1140, GRAPE, 10),
                          (130, 1170, SUNNY, -15), (360, 1160, PINK, 30)):
        doc.add(rect(x - 9, y - 5, 18, 10, light(c, 0.2), 3, stroke(2.5) + ' transform="rotate(%d %s %s)"' % (turn, f(x), f(y))))
    return doc


def select_level():
    doc = canvas()
    sky_beyond(doc, mix(SKY, TEAL, 0.22), mix(SKY, TEAL, 0.34), sky_fill(doc))
    props.cloud(doc, 300, -110, 0.7)
    for x, y, r in ((90, -150, 11), (520, -60, 12), (-40, 150, 9), (640, 90, 10)):
        props.twinkle(doc, x, y, r)
    # two birds far off
    for x, y in ((110, -40), (150, -70)):
        doc.add(path("M %s %s Q %s %s %s %s Q %s %s %s %s" % (f(x - 14), f(y), f(x - 7), f(y - 8), f(x), f(y),
                                                          f(x + 7), f(y - 8), f(x + 14), f(y)), "none", stroke(3)))
    doc.add(rect(0, 0, W, H, sky_fill(doc)))
    props.cloud(doc, 120, 170, 0.75)
    props.cloud(doc, 480, 240, 0.85)
    far = "M -10 360 Q 150 280 320 340 T 610 330 L 610 1010 L -10 1010 Z"
    hill_on(doc, far, "M -85 375 Q -50 375 -10 360 Q 150 280 320 340 T 610 330 Q 645 310 685 305 "
            "L 685 1210 L -85 1210 Z", light(mix(MINT, TEAL, 0.3), 0.15))
    middle = "M -10 520 Q 200 450 360 510 T 610 480 L 610 1010 L -10 1010 Z"
    hill_on(doc, middle, "M -85 540 Q -50 535 -10 520 Q 200 450 360 510 T 610 480 Q 645 460 685 456 "
            "L 685 1210 L -85 1210 Z", light(MINT, 0.05))
    near = "M -10 760 Q 140 690 320 750 T 610 700 L 610 1010 L -10 1010 Z"
    hill_on(doc, near, "M -85 790 Q -47 780 -10 760 Q 140 690 320 750 T 610 700 Q 645 680 685 676 "
            "L 685 1210 L -85 1210 Z", mix(MINT, TEAL, 0.12))
    props.tree(doc, 60, 470, 0.7)
    props.tree(doc, 548, 700, 0.8)
    props.tree(doc, 520, 395, 0.5)
    props.tree(doc, 48, 950, 0.75)
    for x, y, c in ((150, 600, CORAL), (440, 620, PINK), (250, 880, GRAPE), (420, 940, SUNNY),
                    (110, 780, PINK), (500, 850, CORAL)):
        props.flower(doc, x, y, 12, light(c, 0.2))
    for x, y in ((200, 420), (420, 460), (330, 650), (80, 650), (200, 980), (560, 980), (360, 820)):
        props.grass_tuft(doc, x, y)
    # the valley carried on below and beside the frame: a pond, mushrooms, flowers
    doc.add(ellipse(330, 1110, 120, 36, doc.linear([(0, light(SKY, 0.2)), (100, mix(SKY, TEAL, 0.3))]), stroke(4)))
    doc.add(path("M 250 1102 Q 300 1092 350 1100", "none", stroke(5, WHITE) + ' stroke-opacity="0.7"'))
    for x, y, c in ((-40, 620, SUNNY), (645, 560, PINK), (110, 1060, CORAL), (560, 1080, GRAPE), (480, 1170, SUNNY),
                    (-35, 1130, PINK), (640, 980, LILAC)):
        props.flower(doc, x, y, 11, light(c, 0.2))
    for x, y in ((-40, 450), (640, 860), (60, 1150), (200, 1180), (620, 1150), (450, 1040)):
        props.grass_tuft(doc, x, y)
    for x, y in ((160, 1120), (530, 1020)):
        doc.add(rect(x - 5, y - 6, 10, 18, WHITE, 4, stroke(3)))
        doc.add(path("M %s %s Q %s %s %s %s Z" % (f(x - 18), f(y - 4), f(x), f(y - 30), f(x + 18), f(y - 4)),
                     doc.lit(CORAL, x, y - 12, 18), stroke(3)))
        doc.add(circle(x - 5, y - 14, 3, WHITE))
    return doc


def loading():
    doc = canvas()
    sky = doc.linear([(0, mix(SKY, TEAL, 0.2)), (55, SKY), (100, LILAC)])
    doc.add(rect(LEFT, 0, WIDE, H, sky))
    doc.add(rect(LEFT, TOP, WIDE, -TOP, doc.linear([(0, mix(SKY, TEAL, 0.32)), (100, mix(SKY, TEAL, 0.2))])))
    doc.add(rect(LEFT, H, WIDE, BOTTOM - H, doc.linear([(0, LILAC), (100, light(LILAC, 0.3))])))
    for x, y, r in ((140, -120, 26), (470, -60, 18), (-35, 300, 16), (640, 820, 20), (-40, 880, 14)):
        props.bubble(doc, x, y, r)
    for x, y, r in ((330, -150, 12), (60, -40, 10), (560, -160, 9), (645, 250, 10)):
        props.twinkle(doc, x, y, r)
    doc.add(rect(0, 0, W, H, sky))
    for x, y, r in ((90, 200, 30), (500, 150, 22), (450, 380, 44), (120, 480, 20), (540, 620, 26),
                    (70, 720, 40), (300, 140, 14), (260, 840, 18), (420, 800, 30)):
        props.bubble(doc, x, y, r)
    for x, y, r in ((200, 300, 12), (380, 250, 9), (540, 500, 11), (160, 620, 10), (330, 700, 12)):
        props.twinkle(doc, x, y, r)
    # a bank of clouds: the frame's three along its foot, more heaped below them
    for x, y, s in ((-5, 1150, 0.55), (200, 1140, 1.3), (430, 1150, 1.2), (620, 1110, 0.45), (90, 1080, 1.1),
                    (330, 1075, 1.0), (560, 1075, 1.1)):
        props.cloud(doc, x, y, s)
    props.cloud(doc, 90, 960, 1.2)
    props.cloud(doc, 320, 990, 1.3)
    props.cloud(doc, 540, 950, 1.1)
    return doc


def floor_lines_on(doc, lines, colour, width, to_y=BOTTOM):
    """Floor boards that the frame cut at its foot, carried on down to to_y."""
    for x0, y0, x1, y1 in lines:
        bx, by = beyond(x0, y0, x1, y1, to_y)
        backdrop.board_on(doc, x1, y1, bx, by, colour, width)


def bubbles_beyond(doc, spots):
    for x, y, r in spots:
        props.bubble(doc, x, y, r)


def bathroom():
    doc = canvas()
    tile, grout = 75, 4

    # the tiled wall carried on above and beside the frame
    backdrop.tiles_beyond(doc, tile, 800, lambda c, r: SKY if (r + c) % 2 == 0 else MINT, 10, lift=0.25, clip=False,
                          vignette=lambda: doc.radial_us([(0, WHITE, 0.35), (60, WHITE, 0.1), (100, WHITE, 0)],
                                                         300, 450, 420),
                          edge=light(mix(SKY, MINT, 0.5), 0.2))
    bubbles_beyond(doc, ((150, -120, 22), (420, -60, 14), (560, -150, 18), (-35, 380, 13), (640, 600, 16)))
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
    doc.add(rect(LEFT - 10, 770, WIDE + 20, 34, doc.linear([(0, light(TEAL, 0.3)), (100, TEAL)]), 0, stroke(5)))
    doc.add(rect(LEFT - 10, 804, WIDE + 20, BOTTOM + 10 - 804,
                 box_linear(doc, [(0, light(PEACH, 0.35)), (100, PEACH)], (-10, 804, 610, 1014)), 0, stroke(5)))
    boards = [(x + 50, 806, x + 20, 1000) for x in range(0, W, 100)]
    for x0, y0, x1, y1 in boards:
        doc.add(path("M %d %d L %d %d" % (x0, y0, x1, y1), "none", stroke(3, dark(PEACH, 0.12))))
    floor_lines_on(doc, boards, dark(PEACH, 0.12), 3)
    bx, by = beyond(650, 806, 620, 1000, BOTTOM)  # one more board on the right; the left's would leave the canvas
    line_on(doc, 650, 806, bx, by, dark(PEACH, 0.12), 3)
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
    # on the floor below the frame: a toy boat and a bar of soap
    doc.add(path("M 110 1110 L 210 1110 Q 200 1140 170 1142 L 150 1142 Q 120 1140 110 1110 Z",
                 doc.lit(CORAL, 160, 1120, 50), stroke(4)))
    doc.add(path("M 160 1108 L 160 1040", "none", stroke(4)))
    doc.add(path("M 164 1046 L 200 1098 L 164 1098 Z", doc.lit(SUNNY, 178, 1080, 30), stroke(4)))
    # (clear of the right, where a tall screen's next control comes)
    doc.add(rect(290, 1100, 80, 40, doc.lit(LILAC, 320, 1110, 50), 16, stroke(4)))
    doc.add(path("M 306 1112 L 340 1112", "none", stroke(5, WHITE) + ' stroke-opacity="0.7"'))
    bubbles_beyond(doc, ((390, 1085, 10), (410, 1065, 7)))
    return doc


def bedroom():
    doc = canvas()
    wall = doc.linear([(0, mix(LILAC, GRAPE, 0.18)), (100, LILAC)])
    doc.add(rect(LEFT, 0, WIDE, 800, wall))
    doc.add(rect(LEFT, TOP, WIDE, -TOP, doc.linear([(0, mix(LILAC, GRAPE, 0.3)), (100, mix(LILAC, GRAPE, 0.18))])))
    for x in range(-60, RIGHT, 60):
        top = TOP if (x < 0 or x >= W) else None
        doc.add(rect(x, TOP, 30, (800 if top is not None else 0) - TOP, WHITE, 0, alpha(0.12)))

    def moon(x, y, r=14):
        doc.add(path("M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 1 %s %s Z"
                     % (f(x), f(y - r), f(r), f(r), f(x), f(y + r), f(r * 0.72), f(r * 0.72), f(x), f(y - r)),
                     WHITE, alpha(0.55)))

    for x, y in ((150, -100), (640, 420), (560, -40)):
        moon(x, y)
    for x, y in ((-40, 250), (430, -130), (300, -40), (-35, 620)):
        doc.add(path(rounded_star(x, y, 14, 7), WHITE, alpha(0.55)))
    doc.add(rect(0, 0, W, 800, wall))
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
    doc.add(rect(LEFT - 10, 770, WIDE + 20, 34, doc.lit(WHITE, 300, 780, 300), 0, stroke(5)))
    doc.add(rect(LEFT - 10, 804, WIDE + 20, BOTTOM + 10 - 804,
                 box_linear(doc, [(0, light(PEACH, 0.15)), (100, dark(PEACH, 0.08))], (-10, 804, 610, 1014)), 0, stroke(5)))
    for y in (850, 905, 960):
        doc.add(path("M 0 %d L 600 %d" % (y, y), "none", stroke(3, dark(PEACH, 0.14))))
        line_on(doc, 0, y, LEFT, y, dark(PEACH, 0.14), 3)
        line_on(doc, W, y, RIGHT, y, dark(PEACH, 0.14), 3)
    for y in (1015, 1070, 1125, 1180):
        line_on(doc, LEFT, y, RIGHT, y, dark(PEACH, 0.14), 3)
    doc.add(ellipse(300, 900, 250, 70, doc.linear([(0, light(LILAC, 0.3)), (100, mix(LILAC, GRAPE, 0.3))]), stroke(5)))
    doc.add(ellipse(300, 900, 180, 44, "none", stroke(8, WHITE) + ' stroke-opacity="0.6"'))
    # bedside lamp, right
    doc.add(rect(500, 650, 80, 120, doc.lit(PEACH, 540, 700, 60), 14, stroke(5)))
    doc.add(rect(530, 600, 20, 52, light(SUNNY, 0.3), 6, stroke(4)))
    doc.add(path("M 490 610 L 515 530 L 565 530 L 590 610 Z", doc.lit(SUNNY, 540, 570, 60), stroke(5)))
    doc.add(circle(540, 580, 70, SUNNY, alpha(0.18)))
    # toys on the floor below the frame: a ball and two blocks
    doc.add(circle(140, 1100, 30, doc.lit(SKY, 140, 1100, 30), stroke(4)))
    doc.add(path("M 112 1092 Q 140 1080 168 1092 M 114 1112 Q 140 1124 166 1112", "none", stroke(6, CORAL)))
    for x, y, c in ((290, 1090, SUNNY), (336, 1104, MINT)):  # clear of a tall screen's next control
        doc.add(rect(x, y, 40, 40, doc.lit(c, x + 20, y + 20, 30), 8, stroke(4)))
        doc.add(rect(x + 10, y + 10, 20, 20, WHITE, 5, alpha(0.5)))
    return doc


def kitchen():
    doc = canvas()
    wall = doc.linear([(0, light(SUNNY, 0.15)), (100, SUNNY)])
    doc.add(rect(LEFT, 0, WIDE, 700, wall))
    doc.add(rect(LEFT, TOP, WIDE, -TOP, doc.linear([(0, light(SUNNY, 0.3)), (100, light(SUNNY, 0.15))])))
    for x in range(-50, RIGHT, 50):
        inside = 0 <= x < W
        doc.add(rect(x, TOP, 25, (0 if inside else 700) - TOP, WHITE, 0, alpha(0.18)))
    # a little framed picture of an apple high on the wall
    doc.add(rect(250, -160, 100, 90, doc.lit(PEACH, 300, -115, 60), 10, stroke(5)))
    doc.add(rect(264, -146, 72, 62, light(SKY, 0.3), 6, stroke(3)))
    doc.add(circle(300, -112, 18, doc.lit(CORAL, 300, -112, 18), stroke(3)))
    doc.add(path("M 300 -130 Q 304 -140 312 -142", "none", stroke(3)))
    # the splash-back's tiles and the counter carried on beside the frame
    doc.add(rect(LEFT, 700, WIDE, 100, light(MINT, 0.6)))
    for tx, ty in ((-90, 700), (630, 700), (-60, 750), (660, 750)):
        doc.add(rect(tx + 2, ty + 2, 56, 46, doc.linear([(0, light(MINT, 0.3)), (100, MINT)]), 8))
    doc.add(rect(0, 0, W, 700, wall))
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
    doc.add(rect(LEFT - 10, 796, WIDE + 20, 40, doc.linear([(0, WHITE), (100, "#EFE7E2")]), 10, stroke(5)))
    doc.add(rect(LEFT - 10, 836, WIDE + 20, BOTTOM + 10 - 836,
                 box_linear(doc, [(0, light(PEACH, 0.2)), (100, PEACH)], (-10, 836, 610, 1016)), 0, stroke(5)))
    for cx in (0, 200, 400, 600):
        doc.add(path("M %d 836 L %d 1000" % (cx, cx), "none", stroke(5)))
        line_on(doc, cx, 1000, cx, 1110, OUTLINE, 5)
    for kx in (170, 230, 370, 430):
        doc.add(circle(kx, 900, 10, doc.lit(TEAL, kx, 900, 10), stroke(4)))
    # below the frame the cupboards stand on a plinth and a plain floor
    doc.add(rect(LEFT - 10, 1110, WIDE + 20, 26, dark(PEACH, 0.18), 0, stroke(5)))
    doc.add(rect(LEFT - 10, 1136, WIDE + 20, BOTTOM + 10 - 1136,
                 doc.linear([(0, light(TEAL, 0.55)), (100, light(TEAL, 0.4))]), 0, stroke(5)))
    return doc


def stage():
    doc = canvas()
    wall = doc.linear([(0, mix(PINK, GRAPE, 0.25)), (70, PINK), (100, light(PINK, 0.3))])
    pelmet_top = mix(GRAPE, CORAL, 0.3)
    doc.add(rect(LEFT, 0, WIDE, H, wall))
    # above the pelmet, the arch of the stage with little gold stars
    doc.add(rect(LEFT, TOP, WIDE, -TOP, doc.linear([(0, dark(pelmet_top, 0.3)), (100, pelmet_top)])))
    for x, y, r in ((90, -120, 14), (300, -150, 18), (510, -110, 14), (200, -60, 10), (410, -50, 10)):
        props.star(doc, x, y, r, SUNNY)
    doc.add(rect(0, 0, W, H, wall))
    for x in range(0, W, 50):
        doc.add(rect(x, 0, 22, 800, WHITE, 0, alpha(0.14)))
    # spotlight beam and its pool on the floor
    doc.add(path("M 240 90 L 360 90 L 560 900 L 40 900 Z", doc.linear([(0, WHITE, 0.45), (100, WHITE, 0.05)])))
    # floor
    doc.add(path("M %s 790 L %s 790 L %s %s L %s %s Z" % (f(LEFT - 10), f(RIGHT + 10), f(RIGHT + 10), f(BOTTOM + 10),
                                                          f(LEFT - 10), f(BOTTOM + 10)),
                 box_linear(doc, [(0, light(PEACH, 0.1)), (100, dark(PEACH, 0.12))], (-10, 790, 610, 1010)), stroke(5)))
    boards = [(300 + (x - 300) * 0.55, 790, x, 1000) for x in range(-200, 800, 80)]
    for x0, y0, x1, y1 in boards:
        # the outer boards stop short of the canvas's edge (outside the frame, as before)
        ex, ey = backdrop.short_of_edge(int(x0), y0, x1, y1)
        doc.add(path("M %d 790 L %s %s" % (x0, f(ex), f(ey)), "none", stroke(3, dark(PEACH, 0.18))))
    floor_lines_on(doc, [(int(x0), y0, x1, y1) for x0, y0, x1, y1 in boards], dark(PEACH, 0.18), 3, 1070)
    for x in (-280, 880):
        x0 = 300 + (x - 300) * 0.55
        bx, by = beyond(x0, 790, x, 1000, 1070)
        backdrop.board_on(doc, x0, 790, bx, by, dark(PEACH, 0.18), 3)
    doc.add(ellipse(300, 880, 250, 66, WHITE, alpha(0.35)))
    doc.add(ellipse(300, 880, 180, 44, WHITE, alpha(0.3)))
    # below the frame: the stage's front edge with footlights
    doc.add(rect(LEFT - 10, 1064, WIDE + 20, BOTTOM + 10 - 1064,
                 doc.linear([(0, mix(GRAPE, CORAL, 0.3)), (100, dark(mix(GRAPE, CORAL, 0.3), 0.25))]), 0, stroke(5)))
    for i, x in enumerate((30, 150, 270, 390, 510, 630)):
        c = (SUNNY, PINK, TEAL)[i % 3]
        doc.add(ellipse(x, 1060, 40, 22, light(c, 0.4), alpha(0.35)))
        doc.add(path("M %s 1064 A 20 16 0 0 1 %s 1064 Z" % (f(x - 20), f(x + 20)), doc.lit(light(c, 0.2), x, 1056, 20),
                     stroke(4)))
    # curtains with tassels, the fabric running on past the frame
    for side in (-1, 1):
        x0 = 300 + side * 310
        x1 = 300 + side * 170
        far = LEFT + 24 if side < 0 else RIGHT - 24  # the wall shows past them at the very edge
        shape = "M %s 60 L %s 60 Q %s 300 %s 520 Q %s 700 %s 930 L %s 930 Z"
        curve = (f(x1), f(x1 + side * 30), f(x1 + side * 85), f(x1 + side * 40), f(x1 + side * 60))
        frame_d = shape % ((f(x0),) + curve + (f(x0),))
        d = shape % ((f(far),) + curve + (f(far),))
        doc.add(path(d, box_linear(doc, [(0, light(CORAL, 0.3)), (100, mix(CORAL, GRAPE, 0.2))], path_box(frame_d),
                                   0 if side < 0 else 100, 0, 100 if side < 0 else 0, 0), stroke(5)))
        for k in (0.3, 0.6):
            fx = x0 + (x1 - x0) * k
            doc.add(path("M %s 80 Q %s 500 %s 920" % (f(fx), f(fx + side * 20), f(fx)), "none",
                         stroke(8, WHITE) + ' stroke-opacity="0.22"'))
        fx = 300 + side * 332
        doc.add(path("M %s 80 Q %s 500 %s 920" % (f(fx), f(fx + side * 6), f(fx)), "none",
                     stroke(8, WHITE) + ' stroke-opacity="0.18"'))
        tx = x1 + side * 86
        doc.add(path("M %s 520 Q %s 540 %s 520" % (f(tx - 40 * side), f(tx), f(tx + 40 * side)), "none", stroke(12 + 8)))
        doc.add(path("M %s 520 Q %s 540 %s 520" % (f(tx - 40 * side), f(tx), f(tx + 40 * side)), "none", stroke(12, SUNNY)))
    # pelmet with scallops and a string of lights
    step, half = 103.3, 51.6
    frame_d = "M -10 0 L 610 0 L 610 110"
    scallops = ""
    for i in range(6):
        xr = 610 - i * step
        scallops += " Q %s 160 %s 110" % (f(xr - half), f(xr - step))
    frame_d += scallops + " Z"
    left_end = 610 - 7 * step
    d = ("M %s 0 L %s 0 L %s 110 Q %s 160 610 110" % (f(left_end), f(610 + step), f(610 + step), f(610 + half))
         + scallops + " Q %s 160 %s 110 Z" % (f(610 - 6 * step - half), f(left_end)))
    doc.add(path(d, box_linear(doc, [(0, pelmet_top), (100, light(GRAPE, 0.15))], path_box(frame_d)), stroke(5)))
    doc.add(path("M 0 150 Q 150 210 300 160 Q 450 210 600 150", "none", stroke(4)))
    backdrop.string_to_hook(doc, 0, 150, 0.4, -1, OUTLINE, 4)
    backdrop.string_to_hook(doc, W, 150, 0.4, 1, OUTLINE, 4)

    def bulb(x, y, c):
        doc.add(circle(x, y + 16, 26, light(c, 0.3), alpha(0.35)))
        doc.add(rect(x - 7, y - 4, 14, 12, "#E9DCD4", 3, stroke(3)))
        doc.add(ellipse(x, y + 18, 11, 14, doc.lit(light(c, 0.2), x, y + 18, 14), stroke(3.5)))
        doc.add(ellipse(x - 4, y + 13, 3, 4, WHITE, alpha(0.8)))

    bulbs = (CORAL, SUNNY, TEAL, PINK, GRAPE, SUNNY, TEAL, CORAL, SUNNY)
    for i, c in enumerate(bulbs):
        t = (i + 0.5) / len(bulbs)
        x = 600 * t
        local = (t * 2) % 1
        y = 150 + 4 * local * (1 - local) * 42 - (8 if abs(t - 0.5) < 0.06 else 0)
        bulb(x, y, c)
    bulb(-42, 150 - 42 * 0.4, GRAPE)
    bulb(642, 150 - 42 * 0.4, PINK)
    for x, y, r in ((300, 240, 16), (110, 330, 10), (490, 360, 12)):
        props.twinkle(doc, x, y, r)
    return doc


def pictures():
    return {"bg/home.svg": home(), "bg/select_char.svg": select_char(), "bg/select_level.svg": select_level(),
            "bg/loading.svg": loading(), "bg/bathroom.svg": bathroom(), "bg/bedroom.svg": bedroom(),
            "bg/kitchen.svg": kitchen(), "bg/stage.svg": stage()}
