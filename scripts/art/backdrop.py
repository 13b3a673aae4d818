"""The canvas of a scene's background: the 6 x 10 unit frame (600 x 1000 pixels) and the room
carried on around it, far enough for every screen shape from 9:21 to 4:3 portrait (7.5 x 14
units). What the child sees inside the frame is drawn as before, at the same coordinates; the
margins add more wall, floor, sky or tiles. Their outermost rows and columns stay plain (no
detail within EDGE_CLEAR of the canvas's edge), because a wider screen shows them stretched.

Shapes that used to run just past the frame's edge (a floor, a rail) now run on to the canvas's
edge; where such a shape has a gradient in box units, box_linear keeps the gradient where the old
box put it, so the frame looks exactly as it did."""

import math

from svgkit import Doc, path, rect, stroke, light, f, WHITE

W, H = 600, 1000
MX, MY = 75, 200  # margins on each side: 0.75 units left and right, 2 units above and below
LEFT, TOP, RIGHT, BOTTOM = -MX, -MY, W + MX, H + MY
EDGE_CLEAR = 16  # pixels from the canvas's edge kept free of details


def canvas():
    return Doc(W, H, margin=(MX, MY))


def box_linear(doc, stops, box, x1=0, y1=0, x2=0, y2=100):
    """A linear gradient in user space that puts its stops where a box-unit gradient over `box`
    (left, top, right, bottom) put them, for a shape that grows past its old box."""
    bx0, by0, bx1, by1 = box
    w, h = bx1 - bx0, by1 - by0
    return doc.linear_us(stops, bx0 + w * x1 / 100, by0 + h * y1 / 100, bx0 + w * x2 / 100, by0 + h * y2 / 100)


def line_on(doc, x0, y0, x1, y1, colour, width):
    """A straight stroke with square-cut ends, to carry a line on from where the frame cut it:
    it starts exactly at the frame's edge and adds nothing inside."""
    doc.add(path("M %s %s L %s %s" % (f(x0), f(y0), f(x1), f(y1)), "none",
                 stroke(width, colour).replace('stroke-linecap="round"', 'stroke-linecap="butt"')))


def beyond(x0, y0, x1, y1, to_y):
    """Where the line through (x0, y0) and (x1, y1) reaches the height to_y."""
    return x1 + (x1 - x0) * (to_y - y1) / (y1 - y0), to_y


def outside_frame(x, y, r=0):
    """Whether a round detail of radius r at (x, y) keeps clear of the frame and of the canvas's
    plain edge."""
    inside_frame = -r < x < W + r and -r < y < H + r
    clear_of_edge = LEFT + EDGE_CLEAR + r <= x <= RIGHT - EDGE_CLEAR - r and TOP + EDGE_CLEAR + r <= y <= BOTTOM - EDGE_CLEAR - r
    return not inside_frame and clear_of_edge


def tile_grid(doc, x0, y0, size, cols, rows, draw, skip):
    """Tiles of a wall pattern whose tile (0, 0) sits at (x0, y0), for every column and row in
    the ranges given, except those `skip(col, row)` names (the ones the frame already has) and
    those the canvas's left or right edge would cut: the grout shows there, so a wide screen,
    which stretches the edge, shows more plain wall rather than streaks of tile."""
    for row in rows:
        for col in cols:
            x = x0 + col * size
            if not skip(col, row) and LEFT <= x and x + size <= RIGHT:
                draw(x, y0 + row * size, col, row)


def _quad_extremes(p0, c, p1):
    out = [p0, p1]
    den = p0 - 2 * c + p1
    if den != 0:
        t = (p0 - c) / den
        if 0 < t < 1:
            out.append((1 - t) ** 2 * p0 + 2 * (1 - t) * t * c + t * t * p1)
    return out


def path_box(d):
    """The box of a path of absolute M, L, Q, T and Z commands, curves by their true extremes
    (as the game's rasteriser measures a shape for its box-unit gradients)."""
    tokens = d.replace(",", " ").split()
    xs, ys = [], []
    i, cmd, x, y, last_c = 0, None, 0.0, 0.0, None
    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd == "Z":
                last_c = None
                continue
        nums = lambda n: [float(v) for v in tokens[i:i + n]]
        if cmd in "ML":
            x, y = nums(2)
            i += 2
            xs.append(x), ys.append(y)
            last_c = None
        elif cmd in "QT":
            if cmd == "Q":
                cx, cy, nx, ny = nums(4)
                i += 4
            else:
                cx, cy = (2 * x - last_c[0], 2 * y - last_c[1]) if last_c else (x, y)
                nx, ny = nums(2)
                i += 2
            xs.extend(_quad_extremes(x, cx, nx)), ys.extend(_quad_extremes(y, cy, ny))
            x, y, last_c = nx, ny, (cx, cy)
        else:
            raise ValueError("path_box reads M, L, Q, T and Z only: " + cmd)
    return min(xs), min(ys), max(xs), max(ys)


def plain_edge(doc, bottom, colour, width=10):
    """A plain strip along the canvas's left, right and top edges down to `bottom`, for a tiled
    wall: a wide screen stretches it into more plain wall in the tiles' own colour."""
    for x in (LEFT, RIGHT - width):
        doc.add(rect(x, TOP, width, bottom - TOP, colour))
    doc.add(rect(LEFT, TOP, RIGHT - LEFT, width, colour))


def board_on(doc, x0, y0, x1, y1, colour, width):
    """A slanted floor board carried on, stopped short of the canvas's left and right edges so a
    wide screen's stretch of the edge does not turn it into a streak."""
    if not (LEFT + EDGE_CLEAR / 2 <= x0 <= RIGHT - EDGE_CLEAR / 2):
        return
    line_on(doc, x0, y0, *short_of_edge(x0, y0, x1, y1), colour, width)


def short_of_edge(x0, y0, x1, y1):
    """The end of the line from (x0, y0) towards (x1, y1), moved back to stay EDGE_CLEAR / 2
    inside the canvas's left and right edges."""
    for limit in (LEFT + EDGE_CLEAR / 2, RIGHT - EDGE_CLEAR / 2):
        if (x1 - limit) * (x0 - limit) < 0:
            t = (limit - x0) / (x1 - x0)
            x1, y1 = limit, y0 + (y1 - y0) * t
    return x1, y1


def string_to_hook(doc, x0, y0, slope, side, colour, width):
    """A string the frame cut at (x0, y0) carried on outwards (side -1 left, 1 right), rising
    `slope` pixels a pixel, to a hook short of the canvas's plain edge."""
    end = LEFT + EDGE_CLEAR + 4 if side < 0 else RIGHT - EDGE_CLEAR - 4
    y1 = y0 - abs(end - x0) * slope
    line_on(doc, x0, y0, end, y1, colour, width)
    doc.add('<circle cx="%s" cy="%s" r="5" fill="#E9DCD4" %s/>' % (f(end), f(y1), stroke(3)))


def tiles_beyond(doc, size, bottom, colour_at, rx, lift=0.3, clip=True, vignette=None, edge=None, white_to=None):
    """A tiled wall from the canvas's top down to `bottom`, carried on around the frame's own
    tiles (the frame draws those itself, over this): white grout behind (down to white_to), the
    tiles whose colour colour_at(col, row) gives, the wall's soft vignette (a fill) over them,
    and the plain strip at the canvas's edge in the colour `edge`. `lift` shades each tile
    lighter at its top left (None: flat); `clip` cuts the last row at `bottom`."""
    grout = 4
    doc.add(rect(LEFT, TOP, RIGHT - LEFT, (white_to or bottom) - TOP, WHITE))

    def tile(x, y, col, row):
        colour = colour_at(col, row)
        fill = colour if lift is None else doc.linear([(0, light(colour, lift)), (100, colour)], 0, 0, 100, 100)
        h = (min(size, bottom - y) if clip else size) - grout
        doc.add(rect(x + grout / 2, y + grout / 2, size - grout, h, fill, rx))

    frame_cols = W // size
    tile_grid(doc, 0, 0, size, range(LEFT // size, math.ceil(RIGHT / size)), range(TOP // size, math.ceil(bottom / size)),
              tile, lambda c, r: 0 <= c < frame_cols and r >= 0)
    if vignette:
        doc.add(rect(LEFT, TOP, RIGHT - LEFT, bottom - TOP, vignette()))
    if edge:
        plain_edge(doc, bottom, edge)
