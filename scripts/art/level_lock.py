"""The padlock badge on a level-map button that is still locked: a small round white badge with
a sunny padlock on it, worn at the button's lower right so the number stays readable. It is
drawn in full colour over the greyed button, and goes when the level unlocks."""

from svgkit import WHITE, LILAC, Doc, circle, stroke, mix, write_module_pictures
import gate_art

SW = 5
SIZE = 100


def lock_badge():
    doc = Doc(SIZE, SIZE)
    c = SIZE / 2
    r = c - SW
    # a darker lip at the bottom right, then the lit face, so the badge sits on the button
    doc.add(circle(c + 1, c + 2, r - 1, mix(LILAC, "#7A4A3A", 0.35), stroke(SW)))
    face = r - 4
    doc.add(circle(c - 1, c - 1, face, doc.lit(mix(WHITE, LILAC, 0.25), c - 1, c - 1, face, lift=0.6, drop=0.15)))
    gate_art.padlock(doc, c - 1, c + 1, 0.6)
    return doc


def pictures():
    return {"ui/level_lock_badge.svg": lock_badge()}


if __name__ == "__main__":
    write_module_pictures(pictures())
