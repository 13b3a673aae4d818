"""The bouncing baby of the loading screens in each of the three skins, so the loading screen
shows the baby the child chose."""

from svgkit import SKINS, Doc
import baby
import ui


def bounce(skin):
    doc = Doc(300, 300)
    baby.head_in(doc, skin, 150, 155, 286, ui.SW, mouth="open")
    return doc


def pictures():
    return {"loading/baby_bounce_%d.svg" % i: bounce(skin) for i, skin in enumerate(SKINS)}
