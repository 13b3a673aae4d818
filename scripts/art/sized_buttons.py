"""The round buttons drawn at the sizes some screens show them (a button always rests at scale 1,
so a smaller button is drawn smaller, with the same outline width, rather than scaled down)."""

from svgkit import GRAPE, Doc
import dressup_props
import ui

# size in pixels (100 per unit) -> the buttons drawn at that size
SIZES = {
    120: ["btn_home", "btn_privacy"],
    96: ["btn_close", "btn_privacy", "btn_yes"],
}


def sized(name, size):
    colour = ui.BUTTONS[name][1]
    doc = Doc(size, size)
    cx, cy, r = ui.button_base(doc, size, colour)
    ui.icon(name[4:], doc, cx, cy, r, colour)
    return doc


def pictures():
    out = {"ui/%d/%s.svg" % (size, name): sized(name, size) for size, names in SIZES.items() for name in names}
    out["dressup/120/btn_wardrobe.svg"] = dressup_props.button("wardrobe", GRAPE, 120)
    return out
