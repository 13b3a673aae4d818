"""The round buttons drawn at the sizes some screens show them (a button always rests at scale 1,
so a smaller button is drawn smaller, with the same outline width, rather than scaled down)."""

from svgkit import GRAPE, Doc, scaled
import dressup_props
import mask_props
import ui

# size in pixels (100 per unit) -> the buttons drawn at that size
SIZES = {
    120: ["btn_home", "btn_privacy"],
    96: ["btn_close", "btn_privacy", "btn_yes"],
}


# percent of their drawn size -> pictures shown that much smaller as a whole: icons, panel items
# and dialog buttons of the makeup and wardrobe screens, and the mask level's replay button
SCALED = {
    75: ["ui/btn_yes.svg"],
    80: ["dressup/cat_eyes.svg", "dressup/cat_lashes.svg", "dressup/cat_blush.svg", "dressup/cat_lips.svg",
         "dressup/cat_shadow.svg", "dressup/cat_brows.svg", "dressup/btn_all.svg", "dressup/cat_shirt.svg",
         "dressup/cat_trousers.svg", "dressup/cat_bow.svg", "dressup/cat_shoe.svg", "dressup/cat_toy.svg"],
    85: ["ui/mask_btn_replay.svg", "dressup/btn_save.svg", "ui/btn_close.svg"],
    90: ["dressup/slot.svg"],
}


def scaled_name(name, percent):
    folder, _, file = name.rpartition("/")
    return "%s/scaled%d/%s" % (folder, percent, file)


def sized(name, size):
    colour = ui.BUTTONS[name][1]
    doc = Doc(size, size)
    cx, cy, r = ui.button_base(doc, size, colour)
    ui.icon(name[4:], doc, cx, cy, r, colour)
    return doc


def pictures():
    out = {"ui/%d/%s.svg" % (size, name): sized(name, size) for size, names in SIZES.items() for name in names}
    out["dressup/120/btn_wardrobe.svg"] = dressup_props.button("wardrobe", GRAPE, 120)
    drawn = {**ui.pictures(), **dressup_props.pictures(), **mask_props.pictures()}
    for percent, names in SCALED.items():
        for name in names:
            out[scaled_name(name, percent)] = scaled(drawn[name], percent / 100)
    return out
