"""The grown-up gate: a calm panel for the task's words, a keypad of ten square keys with their
digits, the marks that fill as a row is tapped, and nothing that shows a child what to do."""

from svgkit import OUTLINE, WHITE, SKY, LILAC, SUNNY, TEAL, Doc, circle, ellipse, path, rect, stroke, alpha, dark, mix, f
import ui

SW = 5
KEY = 104           # a key's square, in pixels
MARK = 44           # a row mark's circle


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


def key(digit):
    """A key for grown-up fingers: a pale rounded square, its digit drawn in the outline brown."""
    doc = Doc(KEY + 8, KEY + 8)
    x = y = 4
    doc.add(rect(x, y + 4, KEY, KEY, dark(LILAC, 0.18), 20, stroke(SW)))
    doc.add(rect(x, y, KEY, KEY - 2, doc.lit(WHITE, x + KEY / 2, y + KEY / 2, KEY / 2, lift=0.0, drop=0.06), 20,
                 stroke(SW)))
    s = 0.5
    doc.open_group("translate(%s %s) scale(%s) translate(-54 -70)" % (f(x + KEY / 2), f(y + KEY / 2 - 2), f(s)))
    doc.add(path(ui.DIGITS[digit], "none", stroke(16 / s)))
    doc.close_group()
    return doc


def mark(lit):
    """One place of the row being tapped: an empty ring, or filled once its number is in."""
    doc = Doc(MARK + 8, MARK + 8)
    c = (MARK + 8) / 2
    if lit:
        doc.add(circle(c, c, MARK / 2, doc.lit(TEAL, c, c, MARK / 2), stroke(SW)))
    else:
        doc.add(circle(c, c, MARK / 2, mix(WHITE, LILAC, 0.35), stroke(SW)))
    return doc


def gate_panel():
    """A tall calm panel: the grown-ups' words at the top, the row's marks under them, the keypad
    in the lower half (the piece places those)."""
    doc = Doc(560, 760)
    ui.panel_shape(doc, 10, 10, 540, 740, SKY)
    return doc


def pictures():
    shown = {"gate/panel.svg": gate_panel(), "gate/mark_empty.svg": mark(False), "gate/mark_lit.svg": mark(True)}
    for digit in range(10):
        shown["gate/key_%d.svg" % digit] = key(digit)
    return shown
