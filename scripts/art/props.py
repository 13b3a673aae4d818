"""Small scenery pieces shared by the backgrounds and the interface pictures."""

import math

from svgkit import (OUTLINE, WHITE, SUNNY, MINT, CORAL, PINK, TEAL, SKY, circle, ellipse, path,
                    rect, stroke, alpha, light, dark, mix, blob, rounded_star, sparkle_path, f)


def cloud(doc, cx, cy, s=1.0, sw=4):
    parts = [(-48, 10, 34), (-10, -14, 44), (34, -4, 38), (62, 14, 26), (8, 18, 36), (-70, 22, 20)]
    blob(doc, [(cx + x * s, cy + y * s, r * s) for x, y, r in parts], WHITE, sw)
    doc.add(path("M %s %s Q %s %s %s %s" % (f(cx - 40 * s), f(cy + 32 * s), f(cx), f(cy + 42 * s),
                                              f(cx + 50 * s), f(cy + 30 * s)),
                 "none", stroke(6 * s, light(SKY, 0.3)) + ' stroke-opacity="0.8"'))


def sun(doc, cx, cy, r, sw=4):
    doc.add(circle(cx, cy, r * 2.0, SUNNY, alpha(0.18)))
    doc.add(circle(cx, cy, r * 1.5, SUNNY, alpha(0.3)))
    for i in range(10):
        a = math.radians(i * 36 + 8)
        x1, y1 = cx + math.cos(a) * r * 1.25, cy + math.sin(a) * r * 1.25
        x2, y2 = cx + math.cos(a) * r * 1.6, cy + math.sin(a) * r * 1.6
        doc.add(path("M %s %s L %s %s" % (f(x1), f(y1), f(x2), f(y2)), "none", stroke(10, mix(SUNNY, "#FFC94A", 0.5))))
    doc.add(circle(cx, cy, r, doc.lit(mix(SUNNY, "#FFD35A", 0.4), cx, cy, r), stroke(sw)))
    doc.add(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18, WHITE, alpha(0.6)
                    + ' transform="rotate(-35 %s %s)"' % (f(cx - r * 0.35), f(cy - r * 0.4))))


def bubble(doc, cx, cy, r, sw=3, edge=None):
    doc.add(circle(cx, cy, r, doc.radial_us([(0, WHITE, 0.05), (70, WHITE, 0.25), (100, light(SKY, 0.3), 0.7)],
                                            cx, cy, r), stroke(sw, edge or mix(SKY, "#4F86B0", 0.6))))
    if edge:
        # a white ring inside the coloured one: the bubble shows on dark skin and hair as well
        doc.add(circle(cx, cy, r - sw * 0.5 - 1.6, "none", stroke(3.5, WHITE)))
    doc.add(ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.28, r * 0.17, WHITE, alpha(0.9)
                    + ' transform="rotate(-40 %s %s)"' % (f(cx - r * 0.38), f(cy - r * 0.42))))
    doc.add(circle(cx + r * 0.45, cy + r * 0.4, r * 0.08, WHITE, alpha(0.8)))


def twinkle(doc, cx, cy, r, colour=WHITE, a=0.9):
    doc.add(path(sparkle_path(cx, cy, r), colour, alpha(a)))


def flower(doc, cx, cy, r, petal, sw=3):
    for i in range(5):
        a = math.radians(i * 72 - 90)
        px, py = cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9
        doc.add(circle(px, py, r * 0.62, petal, stroke(sw)))
    doc.add(circle(cx, cy, r * 0.55, SUNNY, stroke(sw)))
    doc.add(circle(cx - r * 0.15, cy - r * 0.18, r * 0.18, WHITE, alpha(0.8)))


def grass_tuft(doc, x, y, s=1.0, colour=None, sw=3):
    colour = colour or dark(MINT, 0.25)
    d = "M %s %s Q %s %s %s %s M %s %s Q %s %s %s %s M %s %s Q %s %s %s %s" % (
        f(x - 12 * s), f(y), f(x - 16 * s), f(y - 14 * s), f(x - 22 * s), f(y - 22 * s),
        f(x), f(y), f(x), f(y - 16 * s), f(x + 2 * s), f(y - 28 * s),
        f(x + 12 * s), f(y), f(x + 16 * s), f(y - 14 * s), f(x + 22 * s), f(y - 20 * s))
    doc.add(path(d, "none", stroke(sw * 1.4, colour)))


def tree(doc, x, y, s=1.0, sw=4):
    trunk = "#C98F62"
    doc.add(rect(x - 14 * s, y - 90 * s, 28 * s, 100 * s, doc.lit(trunk, x, y - 40 * s, 40 * s), 12 * s, stroke(sw)))
    leaf = mix(MINT, TEAL, 0.45)
    parts = [(0, -150, 62), (-50, -118, 46), (50, -118, 48), (-24, -190, 44), (30, -182, 42)]
    blob(doc, [(x + px * s, y + py * s, r * s) for px, py, r in parts], leaf, sw)
    doc.add(ellipse(x - 30 * s, y - 196 * s, 22 * s, 12 * s, WHITE, alpha(0.35)))
    for px, py in ((-30, -140), (20, -120), (10, -175)):
        doc.add(circle(x + px * s, y + py * s, 7 * s, CORAL, stroke(sw * 0.6)))


def hill(doc, d, colour, sw=4):
    doc.add(path(d, doc.linear([(0, light(colour, 0.3)), (45, colour), (100, dark(colour, 0.1))]), stroke(sw)))


def star(doc, cx, cy, r, colour=SUNNY, sw=4):
    doc.add(path(rounded_star(cx, cy, r, r * 0.48), doc.lit(colour, cx, cy, r), stroke(sw)))
    doc.add(ellipse(cx - r * 0.25, cy - r * 0.3, r * 0.18, r * 0.1, WHITE, alpha(0.8)
                    + ' transform="rotate(-30 %s %s)"' % (f(cx - r * 0.25), f(cy - r * 0.3))))


def rubber_duck(doc, x, y, s=1.0, sw=4):
    body = mix(SUNNY, "#FFD04A", 0.5)
    doc.add(path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        f(x - 40 * s), f(y - 14 * s), f(x - 50 * s), f(y + 26 * s), f(x), f(y + 26 * s),
        f(x + 44 * s), f(y + 26 * s), f(x + 44 * s), f(y - 6 * s), f(x + 10 * s), f(y + 2 * s),
        f(x - 40 * s), f(y - 14 * s)), doc.lit(body, x, y, 50 * s), stroke(sw)))
    doc.add(circle(x + 18 * s, y - 20 * s, 22 * s, doc.lit(body, x + 18 * s, y - 20 * s, 22 * s), stroke(sw)))
    doc.add(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        f(x + 36 * s), f(y - 22 * s), f(x + 54 * s), f(y - 22 * s), f(x + 56 * s), f(y - 14 * s),
        f(x + 50 * s), f(y - 8 * s), f(x + 36 * s), f(y - 12 * s)), mix(CORAL, SUNNY, 0.35), stroke(sw * 0.8)))
    doc.add(circle(x + 24 * s, y - 26 * s, 4 * s, OUTLINE))
    doc.add(path("M %s %s Q %s %s %s %s" % (f(x - 20 * s), f(y + 4 * s), f(x - 4 * s), f(y + 14 * s),
                                              f(x + 10 * s), f(y + 4 * s)), "none", stroke(sw * 0.8)))


def window(doc, x, y, w, h, sky_fill, sw=5, frame=WHITE):
    doc.add(rect(x - 14, y - 14, w + 28, h + 28, doc.lit(frame, x + w / 2, y + h / 2, w), 26, stroke(sw)))
    doc.add(rect(x, y, w, h, sky_fill, 16, stroke(sw * 0.8)))
    return (x, y, w, h)


def window_bars(doc, x, y, w, h, sw=5, frame=WHITE):
    doc.add(path("M %s %s L %s %s M %s %s L %s %s" % (f(x + w / 2), f(y), f(x + w / 2), f(y + h),
                                                       f(x), f(y + h / 2), f(x + w), f(y + h / 2)),
                 "none", stroke(14 + sw * 1.6)))
    doc.add(path("M %s %s L %s %s M %s %s L %s %s" % (f(x + w / 2), f(y + 3), f(x + w / 2), f(y + h - 3),
                                                       f(x + 3), f(y + h / 2), f(x + w - 3), f(y + h / 2)),
                 "none", stroke(14, frame)))
    doc.add(path("M %s %s L %s %s" % (f(x + 20), f(y + h * 0.42), f(x + w * 0.36), f(y + 20)),
                 "none", stroke(8, WHITE) + ' stroke-opacity="0.55"'))


def bunting(doc, x0, x1, y, sag, colours, sw=4):
    mid = (x0 + x1) / 2
    doc.add(path("M %s %s Q %s %s %s %s" % (f(x0), f(y), f(mid), f(y + sag * 2), f(x1), f(y)), "none", stroke(sw)))
    n = len(colours)
    for i, colour in enumerate(colours):
        t = (i + 0.5) / n
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mid + t * t * x1
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        dx = (x1 - x0) / n * 0.42
        doc.add(path("M %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            f(px - dx), f(py - 2), f(px + dx), f(py - 2), f(px + dx * 0.25), f(py + 40), f(px), f(py + 58),
            f(px - dx * 0.25), f(py + 40), f(px - dx), f(py - 2)), colour, stroke(sw)))
        doc.add(path("M %s %s L %s %s" % (f(px - dx * 0.5), f(py + 8), f(px - dx * 0.15), f(py + 30)),
                     "none", stroke(5, WHITE) + ' stroke-opacity="0.55"'))
