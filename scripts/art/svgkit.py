"""Small helpers for writing the game's SVG pictures by hand-placed shapes.

Only the subset the game's rasteriser draws is produced: paths, circles, ellipses, rects,
gradients in percentages or userSpaceOnUse, strokes, fill-opacity and transforms.
"""

import math

OUTLINE = "#6B4A3A"
WHITE = "#FFFFFF"

SKY = "#BDE7FF"
MINT = "#C9F2D9"
PEACH = "#FFD9C2"
PINK = "#FFC4DD"
LILAC = "#E2D4FF"
SUNNY = "#FFE98A"
CORAL = "#FF7F7F"
TEAL = "#3CC8C8"
GRAPE = "#9B7BE0"

SKINS = ("#FFE0C7", "#E8B48A", "#A86B45")

# Marks the child must find stand out from all three skins by at least 3:1
# (tests/art/mark_contrast_test.cpp measures it on the screen). Dark marks (crumbs, hairs, nose
# dots) and drops are drawn or ringed in a near-black ink, which shows on every skin; white marks
# (cream, foam, bubbles) keep a white body, which shows on the darkest skin, ringed at least 4 px
# wide in the outline brown or a deep blue, which shows on the lighter two.
MARK_INK = "#2E1F18"   # warm near-black: crumbs, hairs, dots
WATER_INK = "#13263C"  # near-black blue: water drops
FOAM_RING = "#173A5E"  # deep blue: the ring of foam, lather and bubbles

SW = 5  # outline width at the reference size


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour a moved a fraction t of the way towards colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def light(c, t=0.35):
    return mix(c, WHITE, t)


def dark(c, t=0.2):
    # Shade towards the warm outline brown rather than black so shadows stay soft.
    return mix(c, "#7A4A3A", t)


def f(v):
    """Number for an attribute: short, no trailing zeros."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def stroke(width, colour=OUTLINE):
    return ('stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"'
            % (colour, f(width)))


class Doc:
    """One picture: a pixel viewBox, shared gradient definitions, shapes in drawing order."""

    def __init__(self, width, height, margin=(0, 0)):
        # A margin widens the canvas on every side beyond the picture's own box (0, 0) to
        # (width, height), whose coordinates stay as they are: a background carries on there
        # for screens of other shapes.
        self.width, self.height = width, height
        self.margin = margin
        self.defs = []
        self.body = []
        self._next_id = 0

    def _id(self):
        self._next_id += 1
        return "g%d" % self._next_id

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            alpha = stop[2] if len(stop) > 2 else 1
            extra = '' if alpha == 1 else ' stop-opacity="%s"' % f(alpha)
            out.append('<stop offset="%s%%" stop-color="%s"%s/>' % (f(offset), colour, extra))
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100):
        """Linear gradient over the shape's box, coordinates in percent."""
        gid = self._id()
        self.defs.append('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s'
                         '</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def linear_us(self, stops, x1, y1, x2, y2):
        """Linear gradient in user-space pixels."""
        gid = self._id()
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                         'x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial_us(self, stops, cx, cy, r):
        """Radial gradient in user-space pixels (round on every renderer, unlike box units)."""
        gid = self._id()
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" '
                         'r="%s">%s</radialGradient>' % (gid, f(cx), f(cy), f(r), self._stops(stops)))
        return "url(#%s)" % gid

    def lit(self, base, cx, cy, r, lift=0.38, drop=0.22):
        """Soft shading for a round form lit from the top left: pale there, darker lower right."""
        return self.radial_us([(0, light(base, lift)), (45, base), (100, dark(base, drop))],
                              cx - r * 0.45, cy - r * 0.5, r * 1.75)

    def add(self, *elements):
        self.body.extend(elements)

    def open_group(self, transform):
        self.body.append('<g transform="%s">' % transform)

    def close_group(self):
        self.body.append("</g>")

    @property
    def box(self):
        """The whole canvas, margins included: left, top, right, bottom."""
        mx, my = self.margin
        return -mx, -my, self.width + mx, self.height + my

    def svg(self):
        mx, my = self.margin
        w, h = self.width + 2 * mx, self.height + 2 * my
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %d %d">'
                % (w, h, f(-mx), f(-my), w, h))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return "\n".join([head, defs] + self.body + ["</svg>", ""])


def scaled(doc, factor):
    """The same picture drawn smaller or larger as a whole (outlines and gradients included), on a
    canvas of the scaled size, for a thing shown at that size without scaling its object."""
    out = Doc(int(round(doc.width * factor)), int(round(doc.height * factor)))
    out.defs = list(doc.defs)
    out.body = ['<g transform="scale(%s)">' % f(factor)] + list(doc.body) + ["</g>"]
    return out


# Shape writers: each returns one element as text.

def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % (f(cx), f(cy), f(r), fill, extra)


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s/>'
            % (f(cx), f(cy), f(rx), f(ry), fill, extra))


def rect(x, y, w, h, fill, rx=0, extra=""):
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s/>'
            % (f(x), f(y), f(w), f(h), f(rx), fill, extra))


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s" %s/>' % (d, fill, extra)


def alpha(a):
    return 'fill-opacity="%s"' % f(a)


def poly(points, closed=True):
    d = "M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if closed else "")


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, outer, inner, n=5, turn=-90):
    """Star whose points and dents are softened with quadratic curves."""
    pts = star_points(cx, cy, outer, inner, n, turn)
    k = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % k][0]) / 2, (pts[i][1] + pts[(i + 1) % k][1]) / 2)
            for i in range(k)]
    d = "M %s %s" % (f(mids[-1][0]), f(mids[-1][1]))
    for i in range(k):
        d += " Q %s %s %s %s" % (f(pts[i][0]), f(pts[i][1]), f(mids[i][0]), f(mids[i][1]))
    return d + " Z"


def heart_path(cx, cy, s):
    """Heart about 2s wide, its middle at (cx, cy)."""
    def p(x, y):
        return "%s %s" % (f(cx + x * s), f(cy + y * s))
    return ("M %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s Z"
            % (p(0, 0.95), p(-0.55, 0.55), p(-1.0, 0.2), p(-1.0, -0.3),
               p(-1.0, -0.85), p(-0.35, -1.05), p(0, -0.55),
               p(0.35, -1.05), p(1.0, -0.85), p(1.0, -0.3),
               p(1.0, 0.2), p(0.55, 0.55), p(0, 0.95)))


def sparkle_path(cx, cy, r, waist=0.22):
    """Four-pointed twinkle with curved sides."""
    w = r * waist
    return ("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z"
            % (f(cx), f(cy - r), f(cx + w), f(cy - w), f(cx + r), f(cy),
               f(cx + w), f(cy + w), f(cx), f(cy + r),
               f(cx - w), f(cy + w), f(cx - r), f(cy),
               f(cx - w), f(cy - w), f(cx), f(cy - r)))


def blob(doc, circles, fill, sw, outline=OUTLINE):
    """Union of circles with one outline: outlines first, then the fills cover the inner halves."""
    for cx, cy, r in circles:
        doc.add(circle(cx, cy, r, outline, stroke(sw * 2, outline)))
    for cx, cy, r in circles:
        doc.add(circle(cx, cy, r, fill))


def outlined(doc, shapes, sw=SW):
    """Shapes that read as one piece: every outline first, then every fill over them.

    Each shape is (kind, args, fill) with kind "rect" (x, y, w, h, rx), "ellipse" (cx, cy, rx, ry),
    "circle" (cx, cy, r) or "path" (d); a pair (d, fill) is a path."""
    shapes = [("path",) + tuple(s) if len(s) == 2 else s for s in shapes]

    def element(kind, args, fill, extra):
        if kind == "rect":
            x, y, w, h, rx = args
            return rect(x, y, w, h, fill, rx, extra)
        if kind == "ellipse":
            return ellipse(*args, fill, extra)
        if kind == "circle":
            return circle(*args, fill, extra)
        return path(args, fill, extra)

    for kind, args, _ in shapes:
        doc.add(element(kind, args, OUTLINE, stroke(sw * 2)))
    for kind, args, fill in shapes:
        doc.add(element(kind, args, fill, ""))


def outlined_stroke(d, colour, width, sw, outline=OUTLINE):
    """A thick line drawn twice so it gets an outline of width sw on both sides."""
    return [path(d, "none", stroke(width + 2 * sw, outline)),
            path(d, "none", stroke(width, colour))]


def write_pictures(pictures, out_dir):
    """Writes {relative name: Doc} under out_dir, making folders as needed; returns the count."""
    import os
    for name, doc in pictures.items():
        target = os.path.join(out_dir, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as out:
            out.write(doc.svg())
    return len(pictures)


def write_module_pictures(pictures):
    """A drawing module's command line: writes its pictures under data/art, or the folder given."""
    import os
    import sys
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "art")
    print("wrote %d pictures to %s" % (write_pictures(pictures, out_dir), out_dir))
