#!/usr/bin/env python3
"""Writes the wardrobe scenes: "Play7" (the dress-up that ends the game, with its end menus)
and "Play8" (the free wardrobe), which share every object but the end menus and the end check.

Usage: scripts/scenes/wardrobe_scenes.py        writes data/scenes/Play7.json and Play8.json, and
                                                 the pieces they share (data/pieces): wardrobe,
                                                 wardrobe_baby, flying_clothes, photo_frame,
                                                 celebration and wardrobe_finish

The camera, the scene sound player, the home button, the quit dialog and the baby are the
shared pieces (data/pieces), so every scene frames, sounds and pauses alike; what only the two
wardrobe scenes share is written once as pieces too: the baby in its clothes layers
("wardrobe_baby"), the flying items ("flying_clothes", "Pieces") and the wardrobe's buttons and
item strip ("wardrobe", "GrBT"). The layers, items and buttons follow the
pictures of scripts/art/dressup_props.py (frames listed there and in data/art/README.md).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

from scene_kit import (sprite, press, obj, usual_objects, baby_at, item_list,  # noqa: E402
                       slot_button, photo_placements, write_photo_pieces, finish_objects, write_piece,
                       write_scene, tap_hint)

BABY_X = -0.3  # the head's top left clear of the home button
BODY_Y = -0.45
HEAD_Y = 1.85
ICON_X = 2.1
ICON_YS = [1.95, 0.75, -0.45, -1.65, -2.85]
SLOT_XS = [-2.0, -0.67, 0.67, 2.0]
STRIP_Y = -3.85

# Drawing orders on the "Character" layer: body 10, the waist anchor 12 (trousers just above
# it at 13, shirts at 14 over them or 12 under them), shoes 16, the head from 30, the toy 37
# (a balloon floats up beside the head, in front of it), the bow 38 over the hair.
WAIST_ORDER = 12


def layer(name, pictures, at, order, partner=None, child=None, flip=False, empty_first=False, active=True):
    imgs = item_list(pictures, empty_first)
    first = None if empty_first else imgs[0]["mysprite"]
    return obj(name, at, [
        sprite(first, "Character", order, flipX=flip),
        {"type": "ItemManager", "CheckSpriteAwake": True, "imgs": imgs, "OJToSetLayer": partner,
         "effs": ["template:play1_stars"], "ChildOJ": child, "SoundEff": "/BGScreen", "IndexDefault": 0,
         "index": 0},
    ], active=active)


SHIRTS = [("shirt_tee", 0), ("shirt_tucked", 1), ("shirt_dress", 2), ("shirt_hoodie", 3)]
TROUSERS = [("trousers_shorts", 0), ("trousers_long", 0), ("trousers_skirt", 0)]
SHOES = [("shoe_sneaker", 0), ("shoe_boot", 0), ("shoe_ballet", 0)]
BOWS = [("bow_bow", 0), ("bow_flower", 0), ("bow_crown", 0)]
TOYS = [("toy_teddy", 0), ("toy_balloon", 0), ("toy_duck", 0)]

# Where each layer sits, in units from the baby's root (body frame pieces sit on the body).
FOOT = (0.52, BODY_Y - 1.48 + 0.05)
HAND_TOY = (1.36, BODY_Y - 0.14 + 0.8)
BOW_AT = (0.95, HEAD_Y + 1.1)


def wardrobe_layers():
    return [
        obj("Waist", (0, BODY_Y), [sprite(None, "Character", WAIST_ORDER)]),
        layer("Quan", TROUSERS, (0, BODY_Y), WAIST_ORDER + 1, partner="/Baby/Waist"),
        layer("Ao", SHIRTS, (0, BODY_Y), WAIST_ORDER + 2, partner="/Baby/Quan"),
        layer("GiayPhai", SHOES, (FOOT[0], FOOT[1]), 16, flip=True, empty_first=True),
        layer("GiayTrai", SHOES, (-FOOT[0], FOOT[1]), 16, child="/Baby/GiayPhai", empty_first=True),
        layer("Dochoi", TOYS, HAND_TOY, 37, empty_first=True),
        layer("No", BOWS, BOW_AT, 38, empty_first=True),
    ]


# (panel, category picture, layer path, items, scale of an item in its button, its offset
# there, whether entry 0 is "nothing")
CATEGORIES = [
    ("Panel_Ao", "shirt", "/Baby/Ao", SHIRTS, 0.34, (0, 0.1), False),
    ("Panel_Quan", "trousers", "/Baby/Quan", TROUSERS, 0.42, (0, 0.3), False),
    ("Panel_No", "bow", "/Baby/No", BOWS, 0.6, (0, 0), True),
    ("Panel_Giay", "shoe", "/Baby/GiayTrai", SHOES, 0.75, (0, 0), True),
    ("Panel_Dochoi", "toy", "/Baby/Dochoi", TOYS, 0.36, (0, -0.1), True),
]
# Pictures drawn off their middle (the crown, worn in the middle of the head from the bow's
# place), in units: their buttons show them centred again.
ITEM_SHIFTS = {"bow_crown": 0.95, "toy_balloon": -0.7}
OPENERS = ["ShowPanelAo", "ShowPanelQuan", "ShowPanelNo", "ShowPanelGiay", "ShowPanelDochoi"]


def flying_clothes():
    """One hidden flying piece per layer; item buttons clone them."""
    out = []
    for panel, _, target, _, _, _, _ in CATEGORIES:
        name = "Piece" + panel[len("Panel_"):]
        out.append(obj(name, (0, 0), [
            sprite(None, "UI", 8),  # in front of the strip it leaves from
            {"type": "Quanao", "Target": target, "EffDone": "template:play1_stars", "SoundPlay": "/BGScreen",
             "indexChange": 0},
        ], scale=0.3, active=False))
    return obj("Pieces", (0, 0), [], children=out)


def panels():
    out = []
    for panel, _, target, items, scale, offset, empty_first in CATEGORIES:
        piece = "/Pieces/Piece" + panel[len("Panel_"):]
        entries = ([None] if empty_first else []) + [name for name, _ in items]
        buttons = []
        for i, name in enumerate(entries):
            fly = {"type": "CreatAoTemplate", "Template": piece,
                   "Image": "art/dressup/%s.svg" % name if name else None, "index": i}
            shift = ITEM_SHIFTS.get(name, 0) * scale
            buttons.append(slot_button("Item%d" % i, (SLOT_XS[i], 0), name, scale,
                                       (offset[0] + shift, offset[1]), fly))
        out.append(obj(panel, (0, 0), [], children=buttons, active=False))
    strip = obj("Strip", (0, -6.8), [
        sprite("art/dressup/strip.svg", "UI", 1),
        {"type": "TweenScrollEff", "Target": "/StripPlace", "TimeSroll": 0.6},
    ], children=out, scale=0.95)
    return obj("Canvas", (0, 0), [], children=[strip], active=False)


def icons():
    children = []
    for (panel, picture, *_), y, opener in zip(CATEGORIES, ICON_YS, OPENERS):
        children.append(obj("Icon" + panel[len("Panel_"):], (0, y), [
            sprite("art/dressup/cat_%s.svg" % picture, "UI", 4),
            {"type": "CircleCollider2D", "radius": 0.75},
            press("/Controller", opener),
        ], scale=0.8))
    return obj("GrIcons", (4.6, 0), [
        {"type": "AudioSource"},
        {"type": "TweenManager", "posNew": [ICON_X, 0, 0], "TimeMove": 0.5, "easeType": 26,
         "PlaySoundMoveTo": True, "PlaySoundMoveBack": False, "audio_moveto": "sounds/whoosh.wav",
         "audio_moveback": None},
    ], children=children)


def end_menus():
    """Shown once, online, at the first trousers panel of the last scene: a well-done card and
    a row with the maker's other games; the child's tap on the close button hides both."""
    card = obj("menu1", (0, 1.2), [sprite("art/ui/panel.svg", "UI", 40)], children=[
        # dims the wardrobe and keeps its buttons out of reach while the menus are up
        obj("Shade", (0, -1.3), [sprite("art/ui/panel.svg", "UI", 39, color=[0.08, 0.08, 0.16, 0.45]),
                                 {"type": "BoxCollider2D", "size": [5, 4]}], scale=[14, 28, 1]),
        obj("Trophy", (0, 0.1), [sprite("art/dressup/trophy.svg", "UI", 41)], scale=0.9),
    ], active=False, scale=0.9)
    row = obj("menu2", (0, -1.4), [], children=[
        obj("BtnMore", (-0.9, 0), [sprite("art/ui/btn_more.svg", "UI", 42), {"type": "CircleCollider2D", "radius": 0.8},
                                   press("/Controller", "MoreGame")]),
        obj("BtnCloseMenus", (0.9, 0), [sprite("art/ui/btn_close.svg", "UI", 42), {"type": "CircleCollider2D", "radius": 0.8},
                                        press(".", "ShowMyGr"),
                                        {"type": "CheckShowGR", "gr_active": None,
                                         "gr_disactive": ["/menu1", "/menu2"]}]),
    ], active=False)
    return [card, row]


def wardrobe(home):
    """The wardrobe's controls ("GrBT", hidden while a photo is shown): the home button, the
    camera button, the button that brings all categories back, the category icons and the item
    strip with a panel of item buttons per category."""
    show_all = obj("BTShowAll", (ICON_X, ICON_YS[0]), [
        sprite("art/dressup/btn_all.svg", "UI", 4), {"type": "CircleCollider2D", "radius": 0.75},
        press("/Controller", "ShowGrIcons"),
    ], scale=0.8, active=False)
    camera_button = obj("BtnCamera", (2.2, 3.25), [
        sprite("art/dressup/btn_camera.svg", "UI", 5), {"type": "CircleCollider2D", "radius": 0.8},
        {"type": "Capture", "camera": "/PhotoCamera", "imgKhunghinh": "/Khunghinh/Picture",
         "renderTexture": {"width": 480, "height": 640}, "Khunghinh": "/Khunghinh", "eff": "template:play1_stars",
         "ani": {"object": "/Celebrate", "component": "Animator"}, "popupFinish": "/FinishPopup", "GrBT": "/GrBT"},
    ], children=[tap_hint("/GrBT/BtnCamera", first_wait=10)], scale=0.75)  # a photo ends the level
    return obj("GrBT", (0, 0), [], children=[home, camera_button, show_all, icons(), panels()])


def write_shared_pieces():
    baby = baby_at({"piece": "baby", "name": "Baby"}, BABY_X, BODY_Y, HEAD_Y, wardrobe_layers())
    write_piece("wardrobe_baby", baby)
    write_piece("flying_clothes", flying_clothes())
    write_piece("wardrobe", wardrobe({"piece": "home_button"}))
    write_photo_pieces()
    # the finish control: as large as the other buttons here, in the one free corner left of the baby's shoes,
    # above the item strip and below the curtain's tie-back
    write_piece("wardrobe_finish", finish_objects("Home", at=(-2.35, -2.2), size=0.75,
                                                  camera_hint="/GrBT/BtnCamera/HandTap")[0])


def scene(is_end):
    objects = usual_objects(background="art/bg/stage.svg")
    baby = next(i for i, o in enumerate(objects) if o.get("piece") == "baby")
    objects[baby] = {"piece": "wardrobe_baby"}
    controller = next(o for o in objects if o.get("name") == "Controller")
    controller["components"] = [
        {"type": "ButtonControl"},
        {"type": "ControlShow5", "BTShowAll": "/GrBT/BTShowAll", "GrIcons": "/GrBT/GrIcons", "Canvas": "/GrBT/Canvas",
         "Panel_Ao": "/GrBT/Canvas/Strip/Panel_Ao", "Panel_Quan": "/GrBT/Canvas/Strip/Panel_Quan",
         "Panel_No": "/GrBT/Canvas/Strip/Panel_No", "Panel_Giay": "/GrBT/Canvas/Strip/Panel_Giay",
         "Panel_Dochoi": "/GrBT/Canvas/Strip/Panel_Dochoi", "isEnd": is_end,
         "menu1": "/menu1" if is_end else None, "menu2": "/menu2" if is_end else None},
        {"type": "Animator", "controller": "anim/wardrobe_intro.json"},
    ]
    # the home button is the wardrobe's
    objects.remove(next(o for o in objects if o.get("piece") == "home_button"))
    objects.extend([
        obj("StripPlace", (0, STRIP_Y), []),
        {"piece": "flying_clothes"},
        {"piece": "wardrobe"},
    ])
    # the photo takes in the hair's curl and the crown above it, and the balloon beside the head
    objects.extend(photo_placements(camera_at=(BABY_X + 0.1, 0.95), camera_size=3.35, capture_path="/GrBT/BtnCamera",
                                    buttons_path="/GrBT"))
    objects.append({"piece": "wardrobe_finish"})
    if is_end:
        objects.extend(end_menus())
    # the quit dialog stays last, over everything
    dialog = next(o for o in objects if o.get("piece") == "quit_dialog")
    objects.remove(dialog)
    objects.append(dialog)
    return {"objects": objects}


def main():
    write_shared_pieces()
    write_scene("Play7", scene(True))
    write_scene("Play8", scene(False))


if __name__ == "__main__":
    main()
