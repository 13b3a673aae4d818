"""The privacy notice's sheet on Home: low and wide, with a thin pink rim, so a few lines of the
grown-ups' words fit beside its two buttons (the scene places the words and the buttons)."""

import svgkit
from svgkit import WHITE, PEACH, PINK, SUNNY, Doc, rect, path, stroke, light, dark, f
import props

SW = 5
W, H = 427, 204   # 4.27 × 2.04 units at 100 pixels per unit


def notice_panel():
    doc = Doc(W, H)
    doc.add(rect(3, 6, W - 6, H - 9, dark(PINK, 0.25), 26, stroke(SW)))
    doc.add(rect(5, 3, W - 10, H - 12, doc.linear([(0, light(PINK, 0.3)), (100, PINK)]), 24))
    doc.add(rect(13, 11, W - 26, H - 28, doc.linear([(0, WHITE), (100, light(PEACH, 0.6))]), 16,
                 stroke(SW * 0.7, dark(PINK, 0.2))))
    doc.add(path("M %s %s Q %s %s %s %s" % (f(11), f(40), f(12), f(9), f(48), f(8)), "none",
                 stroke(6, WHITE) + ' stroke-opacity="0.7"'))
    props.twinkle(doc, W - 14, 14, 10, SUNNY, 1)
    return doc


def pictures():
    return {"ui/notice_panel.svg": notice_panel()}


def main():
    svgkit.write_module_pictures(pictures())


if __name__ == "__main__":
    main()
