#!/usr/bin/env python3
"""The props of the mask level and of the face finishing: the face mask and the picture it is
painted onto, the cream jar and its dabs, the cream layer, the mask brush, the sponge, cucumber
slices, the nose strip and the nose spots, stray brow hairs, the tweezers and the brow brush.

The mask pictures are drawn over the baby's face: their frame is centred 0.25 units below the
head's centre, and the holes for the eyes and the mouth sit where the baby's parts sit.

Usage: scripts/art/mask_props.py [data/art]    writes data/art/props/mask_*.svg and data/art/ui/mask_*.svg
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

import svgkit  # noqa: E402
from svgkit import (OUTLINE, WHITE, SKY, MINT, PINK, SUNNY, CORAL, TEAL, GRAPE, Doc, circle,  # noqa: E402
                    ellipse, path, rect, stroke, alpha, light, dark, mix, sparkle_path, f)

SW = 5
CUCUMBER = "#7CC576"
CUCUMBER_RIND = "#3F8F4A"
MASK = "#8ED8A4"
HAIR = "#5C3B2B"

# The face mask frame (pixels) and its holes, y down from the frame's top-left.
MASK_SIZE = (300, 240)
MASK_OUTER = (150, 118, 146, 116)          # cx, cy, rx, ry
MASK_HOLES = [(95, 98, 40, 30), (205, 98, 40, 30), (150, 186, 46, 28)]  # eyes, mouth


def ellipse_d(cx, cy, rx, ry):
    return ("M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 0 %s %s Z"
            % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy)))


def mask_shape():
    return " ".join([ellipse_d(*MASK_OUTER)] + [ellipse_d(*h) for h in MASK_HOLES])


def face_mask(colour=MASK, speckles=True):
    """The mask on the face: one soft sheet with holes for the eyes and the mouth. Every pixel
    of it has all channels above zero, so painting and wiping count it exactly."""
    doc = Doc(*MASK_SIZE)
    fill = doc.radial_us([(0, light(colour, 0.35)), (60, colour), (100, dark(colour, 0.15))], 110, 70, 190)
    doc.add(path(mask_shape(), fill, 'fill-rule="evenodd" ' + stroke(4, dark(colour, 0.35))))
    if speckles:
        for cx, cy, r in ((60, 60, 5), (240, 62, 4), (150, 40, 5), (48, 150, 4), (252, 148, 5),
                          (110, 150, 3.5), (190, 146, 3.5), (150, 120, 4), (120, 40, 3), (184, 44, 3)):
            doc.add(circle(cx, cy, r, light(colour, 0.55), alpha(0.9)))
        doc.add(ellipse(96, 46, 34, 12, WHITE, alpha(0.35) + ' transform="rotate(-18 96 46)"'))
    return doc


def mask_canvas():
    # The same sheet in one pale tone: what the brush paints onto starts clear, and its visible
    # pixels are exactly those of the mask, so a fully painted mask counts 100 %.
    return face_mask(light(MASK, 0.6), speckles=False)


def cream_layer():
    doc = Doc(*MASK_SIZE)
    fill = doc.radial_us([(0, WHITE), (70, "#FFFBF4"), (100, "#F3EDE4")], 120, 80, 200)
    doc.add(path(mask_shape(), fill, 'fill-rule="evenodd"'))
    for d in ("M 40 80 Q 70 60 100 70", "M 200 70 Q 230 60 258 80", "M 100 214 Q 150 230 200 214"):
        doc.add(path(d, "none", stroke(6, WHITE) + ' stroke-opacity="0.9"'))
    return doc


def cream_dab():
    doc = Doc(80, 70)
    edge = mix(SKY, "#B8A89A", 0.5)
    swirl = "M 14 44 C 10 24 34 12 50 18 C 68 24 70 44 54 52 C 42 58 30 50 36 40 C 40 33 52 36 50 42"
    doc.add(ellipse(40, 42, 31, 21, WHITE, stroke(5, OUTLINE)))
    inside = ' transform="matrix(0.7 0 0 0.7 12 15)"'  # the swirl stays inside the outline
    doc.add(path(swirl, "none", stroke(7, "#F4EEE8") + inside))
    doc.add(path(swirl, "none", stroke(2.5, edge) + ' stroke-opacity="0.35"' + inside))
    doc.add(ellipse(28, 32, 8, 4, WHITE, alpha(0.95)))
    return doc


def draw_jar(doc, open_lid=True):
    body = doc.linear_us([(0, light(PINK, 0.4)), (50, PINK), (100, dark(PINK, 0.25))], 20, 0, 160, 0)
    doc.add(rect(20, 70, 140, 84, body, 26, stroke(SW)))
    doc.add(rect(30, 96, 120, 32, WHITE, 14, alpha(0.85) + " " + stroke(3, dark(PINK, 0.3))))
    doc.add(path("M 64 112 Q 90 100 116 112", "none", stroke(5, CORAL)))
    doc.add(rect(28, 80, 12, 60, WHITE, 6, alpha(0.45)))
    # the cream heaped in the open jar
    doc.add(ellipse(90, 70, 70, 16, light(PINK, 0.2), stroke(SW)))
    cream = "M 30 70 C 34 40 60 36 76 44 C 84 26 110 28 116 44 C 136 38 154 50 150 70 Z"
    doc.add(path(cream, doc.linear_us([(0, WHITE), (100, "#F1ECE6")], 0, 30, 0, 70), stroke(4, mix(OUTLINE, WHITE, 0.5))))
    doc.add(path("M 70 50 Q 90 36 104 50", "none", stroke(4, "#E8E0D8")))
    if open_lid:
        doc.add(ellipse(150, 30, 34, 12, light(CORAL, 0.3), stroke(SW) + ' transform="rotate(24 150 30)"'))


def cream_jar():
    doc = Doc(180, 170)
    draw_jar(doc)
    return doc


def mask_brush():
    """A wide mask brush, bristles up, dipped in green: its tip is the brush point."""
    doc = Doc(120, 220)
    handle = doc.linear_us([(0, light(GRAPE, 0.45)), (55, GRAPE), (100, dark(GRAPE, 0.25))], 40, 0, 80, 0)
    doc.add(rect(44, 96, 32, 116, handle, 16, stroke(SW)))
    doc.add(rect(50, 104, 8, 90, WHITE, 4, alpha(0.4)))
    doc.add(rect(26, 76, 68, 30, doc.linear_us([(0, "#E6E6EE"), (100, "#A9A9BA")], 26, 0, 94, 0), 8, stroke(SW)))
    bristles = "M 28 78 C 24 50 22 30 30 10 Q 60 0 90 10 C 98 30 96 50 92 78 Z"
    doc.add(path(bristles, doc.linear_us([(0, light(MASK, 0.3)), (100, dark(MASK, 0.2))], 0, 10, 0, 78), stroke(SW)))
    for x in (44, 60, 76):
        doc.add(path("M %d 70 Q %d 40 %d 16" % (x, x - 3, x), "none", stroke(3, dark(MASK, 0.35))))
    doc.add(ellipse(46, 24, 8, 5, WHITE, alpha(0.7)))
    return doc


def puff():
    """The round applicator that spreads the cream."""
    doc = Doc(160, 160)
    doc.add(circle(80, 84, 66, doc.radial_us([(0, WHITE), (60, light(PINK, 0.4)), (100, PINK)], 60, 60, 80),
                   stroke(SW)))
    doc.add(rect(52, 20, 56, 22, light(CORAL, 0.2), 11, stroke(SW)))
    for cx, cy in ((60, 80), (96, 70), (84, 108), (112, 100), (54, 110)):
        doc.add(circle(cx, cy, 4, dark(PINK, 0.15), alpha(0.7)))
    doc.add(ellipse(58, 62, 16, 9, WHITE, alpha(0.7)))
    return doc


def sponge():
    doc = Doc(180, 130)
    body = doc.linear_us([(0, light(SUNNY, 0.3)), (100, dark(SUNNY, 0.2))], 0, 10, 0, 120)
    doc.add(rect(12, 14, 156, 102, body, 30, stroke(SW)))
    doc.add(rect(12, 84, 156, 32, light(TEAL, 0.2), 16, stroke(SW)))
    for cx, cy, r in ((44, 40, 8), (86, 34, 6), (128, 46, 9), (60, 64, 5), (112, 68, 6), (146, 30, 5)):
        doc.add(circle(cx, cy, r, dark(SUNNY, 0.25), alpha(0.7)))
    doc.add(ellipse(46, 26, 20, 6, WHITE, alpha(0.6)))
    return doc


def water_drops():
    doc = Doc(160, 120)
    water, edge = "#8FD3F5", "#4FA6D6"
    for cx, cy, s in ((30, 30, 1.0), (120, 24, 0.8), (80, 84, 1.1), (140, 90, 0.7), (24, 96, 0.7)):
        d = ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z"
             % (f(cx), f(cy - 16 * s), f(cx + 4 * s), f(cy - 8 * s), f(cx + 12 * s), f(cy - 2 * s), f(cx + 12 * s),
                f(cy + 6 * s), f(cx + 12 * s), f(cy + 13 * s), f(cx + 6 * s), f(cy + 17 * s), f(cx), f(cy + 17 * s),
                f(cx - 6 * s), f(cy + 17 * s), f(cx - 12 * s), f(cy + 13 * s), f(cx - 12 * s), f(cy + 6 * s),
                f(cx - 12 * s), f(cy - 2 * s), f(cx - 4 * s), f(cy - 8 * s), f(cx), f(cy - 16 * s)))
        doc.add(path(d, water, alpha(0.8) + " " + stroke(2.5, edge)))
        doc.add(ellipse(cx - 4 * s, cy + 4 * s, 2.5 * s, 5 * s, WHITE, alpha(0.9)))
    return doc


def cucumber_slice(doc, cx, cy, r, cool=False):
    doc.add(circle(cx, cy, r, CUCUMBER_RIND, stroke(SW * 0.8)))
    doc.add(circle(cx, cy, r * 0.86, doc.radial_us([(0, "#E8F7C8"), (70, "#BFE59A"), (100, CUCUMBER)], cx, cy, r),
                   ""))
    for k in range(8):
        a = math.radians(k * 45 + 10)
        doc.add(ellipse(cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a), r * 0.08, r * 0.14, "#F5FBE6",
                        'transform="rotate(%s %s %s)"' % (f(k * 45 + 100), f(cx + r * 0.45 * math.cos(a)),
                                                         f(cy + r * 0.45 * math.sin(a)))))
    doc.add(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.12, WHITE, alpha(0.6)))
    if cool:
        for sx, sy, sr in ((cx + r * 0.7, cy - r * 0.75, r * 0.28), (cx - r * 0.8, cy + r * 0.6, r * 0.2)):
            doc.add(path(sparkle_path(sx, sy, sr), light(SKY, 0.3), stroke(1.5, mix(OUTLINE, SKY, 0.5))))


def cucumber_eye():
    doc = Doc(90, 90)
    cucumber_slice(doc, 45, 45, 40)
    return doc


def cucumber_pair(cool=False):
    """Two slices on a little dish: the tool that lays them on the eyes."""
    doc = Doc(180, 150)
    dish = light(SKY, 0.3) if cool else light(MINT, 0.2)
    doc.add(ellipse(90, 104, 84, 36, dish, stroke(SW)))
    doc.add(ellipse(90, 98, 66, 24, light(dish, 0.4), ""))
    cucumber_slice(doc, 62, 70, 42, cool)
    cucumber_slice(doc, 118, 76, 42, cool)
    return doc


def nose_spots():
    doc = Doc(60, 40)
    for cx, cy, r in ((14, 14, 3.5), (28, 10, 3), (44, 16, 3.5), (20, 28, 3), (38, 28, 3.2), (30, 20, 2.6)):
        doc.add(circle(cx, cy, r, svgkit.MARK_INK, alpha(0.95)))
    return doc


def nose_strip():
    doc = Doc(170, 100)
    d = "M 12 26 Q 50 34 70 44 Q 85 50 100 44 Q 120 34 158 26 L 158 74 Q 120 66 100 58 Q 85 52 70 58 Q 50 66 12 74 Z"
    doc.add(path(d, doc.linear_us([(0, WHITE), (100, light(PINK, 0.2))], 0, 26, 0, 74), stroke(SW)))
    for x in (30, 50, 120, 140):
        doc.add(circle(x, 50, 4, light(CORAL, 0.4), alpha(0.8)))
    doc.add(path("M 24 40 Q 48 44 64 52", "none", stroke(4, WHITE) + ' stroke-opacity="0.8"'))
    return doc


def stray_hair():
    doc = Doc(30, 44)
    d = "M 12 40 C 6 28 22 22 16 12 C 12 6 18 2 22 4"
    doc.add(path(d, "none", stroke(4.5, svgkit.MARK_INK)))
    return doc


def brow_fluff():
    doc = Doc(70, 30)
    for d in ("M 8 22 Q 14 6 22 20", "M 24 24 Q 32 4 38 22", "M 42 22 Q 50 8 58 20", "M 16 14 Q 30 2 46 12"):
        doc.add(path(d, "none", stroke(3.5, svgkit.MARK_INK)))
    return doc


def tweezers():
    """Tweezers, tips up: the tips are the part that plucks."""
    doc = Doc(110, 220)
    metal = doc.linear_us([(0, "#F2F4F8"), (50, "#C9CFDA"), (100, "#9BA3B4")], 20, 0, 90, 0)
    doc.add(path("M 52 210 L 30 24 Q 30 10 40 12 L 56 200 Z", metal, stroke(4)))
    doc.add(path("M 58 210 L 80 24 Q 80 10 70 12 L 54 200 Z", metal, stroke(4)))
    doc.add(rect(36, 180, 38, 34, light(CORAL, 0.2), 12, stroke(SW)))
    doc.add(path(sparkle_path(82, 18, 10), SUNNY, stroke(1.5, mix(OUTLINE, SUNNY, 0.4))))
    return doc


def brow_brush():
    """A little spoolie: the bristle head at the top is the part that brushes."""
    doc = Doc(110, 220)
    handle = doc.linear_us([(0, light(TEAL, 0.45)), (55, TEAL), (100, dark(TEAL, 0.25))], 40, 0, 70, 0)
    doc.add(rect(42, 100, 26, 112, handle, 13, stroke(SW)))
    doc.add(rect(50, 70, 10, 34, "#C9CFDA", 4, stroke(3)))
    return doc


def brow_brush_head():
    doc = Doc(90, 90)
    doc.add(rect(40, 10, 10, 74, "#9BA3B4", 5, stroke(3)))
    for k in range(7):
        y = 16 + k * 10
        w = 30 - abs(k - 3) * 4
        doc.add(path("M %d %d L %d %d" % (45 - w, y, 45 + w, y + 3), "none", stroke(5, HAIR)))
    return doc


def replay_button():
    """Round coral button with a curved arrow: play the level again."""
    doc = Doc(150, 150)
    doc.add(circle(75, 75, 66, doc.radial_us([(0, light(CORAL, 0.45)), (70, CORAL), (100, dark(CORAL, 0.2))],
                                             55, 50, 80), stroke(SW)))
    arc = "M 104 58 A 34 34 0 1 0 108 92"
    doc.add(path(arc, "none", stroke(22, OUTLINE)))
    doc.add(path(arc, "none", stroke(13, WHITE)))
    doc.add(path("M 90 38 L 122 46 L 104 74 Z", WHITE, stroke(4)))
    doc.add(ellipse(52, 40, 18, 9, WHITE, alpha(0.45)))
    return doc


def pictures():
    return {
        "props/mask_face.svg": face_mask(),
        "props/mask_face_on.svg": face_mask(),
        "props/mask_canvas.svg": mask_canvas(),
        "props/mask_cream_layer.svg": cream_layer(),
        "props/mask_cream_dab.svg": cream_dab(),
        "props/mask_cream_jar.svg": cream_jar(),
        "props/mask_brush.svg": mask_brush(),
        "props/mask_puff.svg": puff(),
        "props/mask_sponge.svg": sponge(),
        "props/mask_water_drops.svg": water_drops(),
        "props/mask_cucumber_eye.svg": cucumber_eye(),
        "props/mask_cucumber_pair.svg": cucumber_pair(),
        "props/mask_cucumber_cool.svg": cucumber_pair(cool=True),
        "props/mask_nose_spots.svg": nose_spots(),
        "props/mask_nose_strip.svg": nose_strip(),
        "props/mask_stray_hair.svg": stray_hair(),
        "props/mask_brow_fluff.svg": brow_fluff(),
        "props/mask_tweezers.svg": tweezers(),
        "props/mask_brow_brush.svg": brow_brush(),
        "props/mask_brow_brush_head.svg": brow_brush_head(),
        "ui/mask_btn_replay.svg": replay_button(),
    }


def main():
    svgkit.write_module_pictures(pictures())


if __name__ == "__main__":
    main()
