#!/usr/bin/env python3
"""The makeup that ends "Play6": six makeup layers on the baby's head, the makeup panels
(ControlShow4) that come in when the care steps finish, a done button (CheckShowGR) that swaps
the panels for the camera corner, the photo with its frame, and the scene's next control, which
now grows in with the camera corner.

Usage: scripts/scenes/makeup_corner.py [Scene]    adds them to data/scenes/<Scene>.json
                                                 (default Play6); running it again replaces them.

The care steps stay as they are; only their finish is pointed at the makeup: the FinishScreen's
`aniNext` starts the makeup's entrance, and the next control it used to start moves into the
camera corner. The photo's frame and celebration are the pieces the wardrobe scenes place too
(written again here from scripts/scenes/scene_kit.py).
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

from scene_kit import (ROOT, sprite, press, obj, item_list, slot_button, photo_placements,  # noqa: E402
                       write_photo_pieces, finish_objects, write_scene, tap_hint)

SLOT_XS = [-2.0, -0.67, 0.67, 2.0]
STRIP_Y = -3.85
ICON_SPOTS = [(-2.35, -0.3), (-2.35, -1.5), (-2.35, -2.7), (2.35, -0.3), (2.35, -1.5), (2.35, -2.7)]

# (layer, panel, operation, category picture, items, where on the head (units from its pivot),
# drawing order, an item's scale in its button)
LAYERS = [
    ("Mat", "Panel_Mat", "ShowPanel_Mat", "eyes",
     ["eyes_blue", "eyes_green", "eyes_violet"], (0, -0.05), 41, 0.42),
    ("Mimat", "Panel_Mimat", "ShowPanel_Mimat", "lashes",
     ["lashes_short", "lashes_long", "lashes_flutter"], (0, -0.05), 42, 0.4),
    ("Phanma", "Panel_Phanma", "ShowPanel_Phanma", "blush",
     ["blush_pink", "blush_coral", "blush_hearts"], (0, -0.62), 44, 0.33),
    ("Sonmoi", "Panel_Sonmoi", "ShowPanel_Sonmoi", "lips",
     ["lips_coral", "lips_berry", "lips_grape"], (0, -0.92), 45, 0.75),
    ("Phanmat", "Panel_Phanmat", "ShowPanel_Phanmat", "shadow",
     ["shadow_lilac", "shadow_sky", "shadow_gold"], (0, -0.05), 40, 0.4),
    ("Longmay", "Panel_Longmay", "ShowPanel_Longmay", "brows",
     ["brows_natural", "brows_bold", "brows_soft"], (0, 0.5), 43, 0.4),
]
LIPS = "Sonmoi"
GENERATED = ["Makeup", "Buttons", "StripPlaceMakeup", "PhotoCamera", "Khunghinh", "Celebrate", "FinishPopup"]
GENERATED_PIECES = ["photo_frame", "celebration"]


def layer(name, at, items, order, effs, child, sound):
    return obj(name, at, [
        sprite(None, "Character", order),
        {"type": "ItemManager", "CheckSpriteAwake": True, "imgs": item_list([(i, 0) for i in items], True),
         "OJToSetLayer": None, "effs": effs, "ChildOJ": child, "SoundEff": sound, "IndexDefault": 0, "index": 0},
    ])


def head_layers():
    """Every layer starts with nothing on (entry 0 empty), so the care steps see the plain face.
    The lipstick hands each choice to a copy on the talking mouth, which squashes with it."""
    out = []
    for name, _, _, _, items, at, order, _ in LAYERS:
        child = "/Baby/Head/MouthTalk/" + name if name == LIPS else None
        out.append(layer(name, at, items, order, ["template:play1_stars"], child, "/BGScreen"))
    return out


def talking_lips():
    """The lipstick's copy on the talking mouth: the same name, so it is remembered under the same
    key and shows the chosen lips from the first line on, quietly (the chosen layer cheers)."""
    name, _, _, _, items, _, order, _ = next(entry for entry in LAYERS if entry[0] == LIPS)
    return layer(name, (0, 0), items, order, [], None, None)


def lips_step_aside(path):
    """While a line is said the painted lips at `path` step aside for the talking mouth's copy,
    and come back as chosen when the line is over, on the voice's own timing."""
    return [
        obj("LipsGiveWay", (0, 0), [
            {"type": "ShowPopup", "timeDelayPlaySound": 0, "audio_popup": None, "audio_popup2": None,
             "time": 0, "time2": 0, "OJReceiveMess": ".", "mess": "ShowMyGr", "MouthSpeak": None},
            {"type": "CheckShowGR", "gr_active": None, "gr_disactive": [path]}]),
        obj("LipsBack", (0, 0), [
            {"type": "ShowPopup", "timeDelayPlaySound": 2, "audio_popup": None, "audio_popup2": None,
             "time": 1.4, "time2": 0, "OJReceiveMess": path, "mess": "", "MouthSpeak": None}]),
    ]


def makeup(baby_path):
    panels, icons = [], []
    for (name, panel, operation, picture, items, _, _, scale), spot in zip(LAYERS, ICON_SPOTS):
        buttons = []
        for i, item in enumerate([None] + items):
            choose = {"type": "ChangeModelWithIndex", "Model": {"object": "%s/Head/%s" % (baby_path, name),
                                                                "component": "ItemManager"}, "index": i}
            buttons.append(slot_button("Item%d" % i, (SLOT_XS[i], 0), item, scale, (0, 0), choose))
        panels.append(obj(panel, (0, 0), [], children=[
            obj("Strip", (0, 0), [sprite("art/dressup/strip.svg", "UI", 1)], scale=0.95)] + buttons, active=False))
        icons.append(obj("Icon" + name, spot, [
            sprite("art/dressup/cat_%s.svg" % picture, "UI", 4), {"type": "CircleCollider2D", "radius": 0.75},
            press("/Makeup", operation)], scale=0.8))
    strip = obj("Panels", (0, -6.8), [{"type": "TweenScrollEff", "Target": "/StripPlaceMakeup", "TimeSroll": 0.6}],
                children=panels)
    canvas = obj("Canvas", (0, 0), [], children=[
        obj("Gr_Icon", (0, 0), [], children=icons),
        obj("BTShow", (2.35, -1.5), [sprite("art/dressup/btn_all.svg", "UI", 4), {"type": "CircleCollider2D", "radius": 0.75},
                                     press("/Makeup", "ShowGrIcon")], scale=0.8, active=False),
        # done: the panels give way to the camera corner
        obj("BtnDone", (2.2, 3.25), [sprite("art/ui/btn_yes.svg", "UI", 5), {"type": "CircleCollider2D", "radius": 0.8},
                                     press(".", "ShowMyGr"),
                                     {"type": "CheckShowGR", "gr_active": "/Buttons/PhotoCorner", "gr_disactive": ["/Makeup/Canvas"]}],
            children=[tap_hint("/Makeup/Canvas/BtnDone", first_wait=6)], scale=0.75),
        strip,
    ], active=False)
    return obj("Makeup", (0, 0), [
        {"type": "ControlShow4", "BTShow": "/Makeup/Canvas/BTShow", "Canvas": "/Makeup/Canvas",
         "Gr_Icon": "/Makeup/Canvas/Gr_Icon",
         **{panel: "/Makeup/Canvas/Panels/" + panel for _, panel, *_ in LAYERS}},
        {"type": "Animator", "controller": "anim/makeup_in.json", "enabled": False},
    ], children=[canvas])


def add_makeup(scene):
    # a second run finds the home button in the group it made, and puts it back first
    objects, moved_next = [], None
    for o in scene["objects"]:
        if o.get("name") == "Buttons":
            objects.extend(c for c in o.get("children", []) if c.get("piece") == "home_button")
            for c in o.get("children", []):
                if c.get("name") == "PhotoCorner":
                    moved_next = next((n for n in c.get("children", []) if n.get("name") != "BtnCamera"), None)
        if o.get("name") not in GENERATED and o.get("piece") not in GENERATED_PIECES:
            objects.append(o)
    baby = next(o for o in objects if o.get("name") == "Baby" or (o.get("piece") == "baby" and "name" not in o))
    # the layers go on the head, beside whatever the care steps put there
    overrides = baby.setdefault("overrides", {})
    head = overrides.setdefault("Head", {})
    kept = [c for c in head.get("children", []) if c["name"] not in [layer[0] for layer in LAYERS]]
    head["children"] = kept + head_layers()
    overrides["Head/MouthTalk"] = {**overrides.get("Head/MouthTalk", {}), "children": [talking_lips()]}

    finish = next(c for o in objects for c in o.get("components", []) if c["type"] == "FinishScreen")
    next_path = finish["aniNext"]["object"] if isinstance(finish["aniNext"], dict) else finish["aniNext"]
    finish["aniNext"] = {"object": "/Makeup", "component": "Animator"}
    if next_path == "/Makeup":
        next_control = moved_next
    else:
        next_control = next(o for o in objects if "/" + o.get("name", "") == next_path)
        objects.remove(next_control)
    next_control["position"] = [-2.0, -2.6, 0]

    for c in next_control["components"]:
        if c["type"] == "Animator":
            c["enabled"] = True

    corner = obj("PhotoCorner", (0, 0), [], children=[
        obj("BtnCamera", (2.2, 3.25), [
            sprite("art/dressup/btn_camera.svg", "UI", 5), {"type": "CircleCollider2D", "radius": 0.8},
            {"type": "Capture", "camera": "/PhotoCamera", "imgKhunghinh": "/Khunghinh/Picture",
             "renderTexture": {"width": 480, "height": 640}, "Khunghinh": "/Khunghinh", "eff": "template:play1_stars",
             "ani": {"object": "/Celebrate", "component": "Animator"}, "popupFinish": "/FinishPopup",
             "GrBT": "/Buttons"}], children=[tap_hint("/Buttons/PhotoCorner/BtnCamera")], scale=0.75),
        next_control,
    ], active=False)
    # the home button and the camera corner share one group, which the photo hides
    home = next(o for o in objects if o.get("piece") == "home_button")
    objects.remove(home)
    buttons = obj("Buttons", (0, 0), [], children=[home, corner])
    head_y = baby.get("position", [0, 0, 0])[1] + 1.55
    extra = [makeup("/Baby"), obj("StripPlaceMakeup", (0, STRIP_Y), []), buttons]
    extra += photo_placements(camera_at=(0, head_y - 0.7), camera_size=2.7, capture_path="/Buttons/PhotoCorner/BtnCamera",
                           buttons_path="/Buttons")
    # the care steps' finish left the baby smiling
    extra += finish_objects(None, at=None, smile="/FinishEffect/HappyMouth",
                            camera_hint="/Buttons/PhotoCorner/BtnCamera/HandTap",
                            next_control="/Buttons/PhotoCorner/%s/Button" % next_control["name"])
    extra[-1]["children"] += lips_step_aside("/Baby/Head/" + LIPS)
    # a lipstick kept from an earlier visit is on through the mask finish's line too
    mask_finish = next(o for o in objects if o.get("name") == "FinishEffect")
    mask_finish["children"] = [c for c in mask_finish["children"] if c["name"] not in ("LipsGiveWay", "LipsBack")]
    mask_finish["children"][1:1] = lips_step_aside("/Baby/Head/" + LIPS)
    # everything before the quit dialog, which stays last
    dialog = next(i for i, o in enumerate(objects) if o.get("piece") == "quit_dialog" or o.get("name") == "DialogQuit")
    scene["objects"] = objects[:dialog] + extra + objects[dialog:]
    return scene


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "Play6"
    with open(os.path.join(ROOT, "data", "scenes", name + ".json"), encoding="utf-8") as f:
        scene = json.load(f)
    write_photo_pieces()
    write_scene(name, add_makeup(scene))


if __name__ == "__main__":
    main()
