"""The grown-up gate: a calm panel, a hint without words (a fingertip holding a button while its
ring fills), a big round button with a padlock that a grown-up holds while the ring around it
fills, the ring's pale track and one lit segment (the piece turns twelve copies around the
button)."""

import math

from svgkit import OUTLINE, WHITE, SKY, LILAC, SUNNY, TEAL, Doc, circle, ellipse, path, rect, stroke, alpha, light, dark, mix, f
import ui

SW = 5
RING = 340          # the ring pictures are this square, centred on the button
RING_R = 148        # centre line of the ring
RING_W = 30         # its thickness
SEGMENTS = 12


def padlock(doc, cx, cy, s, body=SUNNY):
    """A padlock, its shackle closed, laid out for s = 1 at about 90 px tall."""
    shackle = "M %s %s L %s %s A %s %s 0 0 1 %s %s L %s %s" % (
        f(cx - 22 * s), f(cy), f(cx - 22 * s), f(cy - 18 * s), f(22 * s), f(22 * s),
        f(cx + 22 * s), f(cy - 18 * s), f(cx + 22 * s), f(cy))
    doc.add(path(shackle, "none", stroke(16 * s + SW * 2)))
    doc.add(path(shackle, "none", stroke(16 * s, mix(WHITE, LILAC, 0.3))))
    doc.add(rect(cx - 36 * s, cy - 6 * s, 72 * s, 56 * s, doc.lit(body, cx, cy + 20 * s, 40 * s), 12 * s, stroke(SW)))
    doc.add(circle(cx, cy + 16 * s, 8 * s, OUTLINE))
    doc.add(rect(cx - 3.5 * s, cy + 18 * s, 7 * s, 16 * s, OUTLINE, 3 * s))
    doc.add(ellipse(cx - 20 * s, cy + 4 * s, 9 * s, 4 * s, WHITE, alpha(0.6)))


def hold_button():
    doc = Doc(260, 260)
    cx, cy, r = ui.button_base(doc, 260, TEAL)
    padlock(doc, cx, cy - 8, r / 78.0)
    return doc


def arc_path(r, a0, a1):
    """Centre line of an arc around the ring picture's centre, angles in degrees from the top."""
    return arc_path_at(RING / 2, RING / 2, r, a0, a1)


def ring_track():
    doc = Doc(RING, RING)
    c = RING / 2
    doc.add(circle(c, c, RING_R, "none", stroke(RING_W + SW * 2)))
    doc.add(circle(c, c, RING_R, "none", stroke(RING_W, mix(WHITE, LILAC, 0.45))))
    return doc


def ring_segment():
    """The lit segment at the top; a small gap on each side keeps the steps readable."""
    doc = Doc(RING, RING)
    step = 360.0 / SEGMENTS
    d = arc_path(RING_R, -step / 2 + 2.5, step / 2 - 2.5)
    doc.add(path(d, "none", stroke(RING_W - 4, dark(SUNNY, 0.08))))
    doc.add(path(arc_path(RING_R - 5, -step / 2 + 5, step / 2 - 5), "none",
                 stroke(7, light(SUNNY, 0.5))))
    return doc


def hold_hint():
    """How to pass, without words: a grown-up's fingertip pressing a small button while the ring
    around it fills clockwise, an arrow at its leading end."""
    doc = Doc(300, 200)
    cx, cy, r = 140, 140, 36
    doc.add(circle(cx, cy, r + 16, "none", stroke(12 + SW * 2)))
    doc.add(circle(cx, cy, r + 16, "none", stroke(12, mix(WHITE, LILAC, 0.45))))
    doc.add(path(arc_path_at(cx, cy, r + 16, 0, 250), "none", stroke(9, dark(SUNNY, 0.08))))
    tip = math.radians(250 - 90)
    tx, ty = cx + (r + 16) * math.cos(tip), cy + (r + 16) * math.sin(tip)
    ahead = math.radians(250)  # the direction the ring grows in at its tip
    ux, uy = math.cos(ahead), math.sin(ahead)
    doc.add(path("M %s %s L %s %s L %s %s Z" % (f(tx + ux * 16), f(ty + uy * 16), f(tx - uy * 12), f(ty + ux * 12),
                                                f(tx + uy * 12), f(ty - ux * 12)), dark(SUNNY, 0.08), stroke(3)))
    doc.add(circle(cx, cy, r, doc.lit(TEAL, cx, cy, r), stroke(SW)))
    # the fingertip comes down from the top right and rests on the button
    skin = "#E8B48A"
    doc.open_group("rotate(35 %s %s)" % (f(cx + 6), f(cy + 2)))
    doc.add(rect(cx - 14, cy - 150, 40, 156, doc.linear([(0, light(skin, 0.25)), (100, skin)], 0, 0, 100, 0), 20,
                 stroke(SW)))
    doc.add(rect(cx - 6, cy - 16, 24, 16, light(skin, 0.55), 8, stroke(3, dark(skin, 0.25))))
    doc.add(path("M %s %s Q %s %s %s %s" % (f(cx - 8), f(cy - 52), f(cx + 6), f(cy - 47), f(cx + 20), f(cy - 52)),
                 "none", stroke(3, dark(skin, 0.3))))
    doc.close_group()
    return doc


def arc_path_at(cx, cy, r, a0, a1):
    """An arc around (cx, cy) from a0 to a1 degrees, measured clockwise from the top."""
    def point(a):
        t = math.radians(a - 90)
        return cx + r * math.cos(t), cy + r * math.sin(t)

    (x0, y0), (x1, y1) = point(a0), point(a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M %s %s A %s %s 0 %d 1 %s %s" % (f(x0), f(y0), f(r), f(r), large, f(x1), f(y1))


def gate_panel():
    """A tall calm panel: the hint at the top, the grown-ups' words under it, the hold button
    in the lower half (the scene places those)."""
    doc = Doc(560, 760)
    ui.panel_shape(doc, 10, 10, 540, 740, SKY)
    return doc


def pictures():
    return {
        "gate/panel.svg": gate_panel(),
        "gate/hold_button.svg": hold_button(),
        "gate/ring_track.svg": ring_track(),
        "gate/ring_segment.svg": ring_segment(),
        "gate/hold_hint.svg": hold_hint(),
    }
