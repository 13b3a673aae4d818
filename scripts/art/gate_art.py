"""The grown-up gate: a calm panel with a grown-up's hand over a padlock, a big round button
with a padlock that a grown-up holds while the ring around it fills, the ring's pale track and
one lit segment (the scene turns twelve copies around the button)."""

import math

from svgkit import OUTLINE, WHITE, SKY, LILAC, SUNNY, TEAL, GRAPE, Doc, circle, ellipse, path, rect, stroke, alpha, light, dark, mix, f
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
    c = RING / 2

    def point(a):
        t = math.radians(a - 90)
        return c + r * math.cos(t), c + r * math.sin(t)

    (x0, y0), (x1, y1) = point(a0), point(a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M %s %s A %s %s 0 %d 1 %s %s" % (f(x0), f(y0), f(r), f(r), large, f(x1), f(y1))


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
    doc.add(path(d, "none", stroke(RING_W - 4, dark(SUNNY, 0.08)) + ' stroke-linecap="round"'))
    doc.add(path(arc_path(RING_R - 5, -step / 2 + 5, step / 2 - 5), "none",
                 stroke(7, light(SUNNY, 0.5)) + ' stroke-linecap="round"'))
    return doc


def gate_panel():
    """A tall calm panel; the grown-up's big hand rests on a padlock at the top, where the
    instruction sits below it."""
    doc = Doc(560, 760)
    ui.panel_shape(doc, 10, 10, 540, 740, SKY)
    cx, cy = 280, 118
    doc.add(circle(cx, cy, 70, doc.lit(GRAPE, cx, cy, 70), stroke(SW)))
    padlock(doc, cx, cy - 4, 0.78, body=light(SUNNY, 0.1))
    return doc


def pictures():
    return {
        "gate/panel.svg": gate_panel(),
        "gate/hold_button.svg": hold_button(),
        "gate/ring_track.svg": ring_track(),
        "gate/ring_segment.svg": ring_segment(),
    }
