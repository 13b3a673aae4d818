"""What the dress-up and makeup scene scripts share: object and component records in the scene
format of data/README.md, the usual objects of a level (shared pieces placed), the baby placed
for a wardrobe, item buttons, the photo frame and celebration (pieces both scripts place), the
finish popup, and the writing of scenes and pieces."""

import copy
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts", "art"))
from sized_buttons import SCALED, scaled_name  # noqa: E402
ART = "art/dressup/"

# Drawing orders of the baby's parts in the wardrobe scenes (room for clothes between them).
BABY_ORDERS = {"Body": 10, "Head": 30, "Cheeks": 31, "Eyes": 32, "Mouth": 33, "MouthTalk": 34, "Hair": 36}


def sprite(picture, layer, order, flipX=False, color=None, enabled=True):
    s = {"type": "SpriteRenderer", "sprite": picture, "sortingLayerName": layer, "sortingOrder": order}
    if flipX:
        s["flipX"] = True
    if color:
        s["color"] = color
    if not enabled:
        s["enabled"] = False
    return s


def press(target, message):
    """The usual press button: a click, a spring, then `message` to `target`."""
    return {"type": "TweenPress", "EnableCallback": True, "OJCallback": target, "MessageCallback": message,
            "timeEff": 0.1, "PlaySoundClick": True, "audioclick": None, "myHelp": None}


def obj(name, at, components, children=None, scale=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["position"] = [round(at[0], 3), round(at[1], 3), 0]
    if scale is not None:
        o["scale"] = [scale, scale, 1] if not isinstance(scale, (list, tuple)) else list(scale)
    o["components"] = components
    if children:
        o["children"] = children
    return o


def item_list(pictures, empty_first=False):
    """LayerCustom records: (picture name, rule) pairs, with an empty entry first if asked."""
    out = [None] if empty_first else []
    for name, rule in pictures:
        out.append({"type": rule, "mysprite": ART + name + ".svg"})
    return out


def usual_objects(background):
    """What every level has, the shared pieces placed: camera, sound player (with the camera
    sounds), music, controller, baby, home button and quit dialog; the background picture."""
    return [
        {"piece": "main_camera"},
        obj("Background", (0, 0), [sprite(background, "Background", 0)]),
        {"piece": "bg_screen", "overrides": {".": {"SoundEffect": {
            "audio_Cap": "sounds/shutter.wav", "audio_CapSucess": "sounds/praise.ogg"}}}},
        {"name": "Music", "components": [{"type": "SetSoundBG", "SetSound": True, "index": 1}]},
        {"name": "Controller", "components": [{"type": "ButtonControl"}]},
        {"piece": "baby", "name": "Baby"},
        {"piece": "home_button"},
        {"piece": "quit_dialog"},
    ]


def finish_sparkles():
    """The confetti and stars of the care levels' finish (the `finish_effect` piece), which the
    photo's celebration shows too."""
    with open(os.path.join(ROOT, "data", "pieces", "finish_effect.json"), encoding="utf-8") as f:
        effect = json.load(f)
    return [c for c in effect["children"] if c["name"].startswith(("Confetti", "Star"))]


def play1_next_button(message):
    with open(os.path.join(ROOT, "data", "scenes", "Play1.json"), encoding="utf-8") as f:
        play1 = json.load(f)["objects"]
    b = copy.deepcopy(next(o for o in play1 if o.get("name") == "BtnNext"))
    b["children"][0]["components"][2]["MessageCallback"] = message
    return b


def baby_at(baby, x, body_y, head_y, children):
    """Places the `baby` piece at `x`, gives its parts the wardrobe's drawing orders and adds
    `children`."""
    baby["position"] = [x, 0, 0]
    overrides = {"Body": {"position": [0, body_y, 0]}, "Head": {"position": [0, head_y, 0]}}
    paths = {"Body": "Body", "Head": "Head", "Cheeks": "Head/Cheeks", "Eyes": "Head/Eyes", "Mouth": "Head/Mouth",
             "MouthTalk": "Head/MouthTalk", "Hair": "Head/Hair"}
    for part, order in BABY_ORDERS.items():
        overrides.setdefault(paths[part], {})["SpriteRenderer"] = {"sortingOrder": order}
    overrides["."] = {"children": children}
    baby["overrides"] = overrides
    return baby


def slot_button(name, at, picture, scale, offset, action):
    """An item button: its round holder with the item drawn on it ("nothing" for an empty
    entry); `action` is the component that acts on the press (sent "CreatClone" or
    "ChangeModel")."""
    message = "CreatClone" if action["type"] == "CreatAoTemplate" else "ChangeModel"
    shown = ART + picture + ".svg" if picture else ART + "none.svg"
    pic_scale = scale if picture else 0.7
    return obj(name, at, [
        sprite(ART + "slot.svg", "UI", 6),
        {"type": "CircleCollider2D", "radius": 0.68},
        press(".", message),
        action,
    ], children=[obj("Picture", offset if picture else (0, 0), [sprite(shown, "UI", 7)], scale=pic_scale)], scale=0.9)


def tap_hint(control, first_wait=0.6, order=6, parent=None):
    """The hint hand that taps `control` (its absolute path) when the child waits `first_wait`
    seconds, and again after each longer wait. The hand goes in as a child of `parent` (a path;
    the control itself unless given), shown while that is."""
    path = (parent or control) + "/HandTap"
    return obj("HandTap", (0, 0), [
        {"type": "HintHand", "Tool": control, "Target": None, "WorkingPart": None, "MarkName": "", "Targets": [],
         "Gesture": 2, "Glow": None, "Hand": path + "/Hand", "Fingertip": [-0.09, -0.45],
         "PathFrom": path + "/HintFrom", "PathTo": path + "/HintTo", "FirstWait": first_wait},
    ], children=[
        obj("Hand", (0, 0), [sprite("art/props/hint_hand.svg", "UI", order, enabled=False)], scale=0.7),
        {"name": "HintFrom", "tag": "tap", "components": []},
        {"name": "HintTo", "components": []},
    ])


def photo_frame():
    """The frame a kept photo is shown in ("Khunghinh"): a shade over the scene, the photo, its
    frame, and the buttons that save it and close it. The scene that places it names the camera
    button the photo was taken with (`photo_placements`) and the group the photo hides."""
    return obj("Khunghinh", (0, 0), [], children=[
        obj("Shade", (0, 0), [sprite("art/ui/panel.svg", "UI", 20, color=[0.08, 0.08, 0.16, 0.55]),
                              {"type": "BoxCollider2D", "size": [5, 4]}], scale=[14, 28, 1]),
        obj("Picture", (0, 0.45), [sprite(None, "UI", 21)], scale=0.9),
        obj("Frame", (0, 0.45), [sprite(ART + "photo_frame.svg", "UI", 22)], scale=0.9),
        obj("BtnSave", (1.2, -3.4), [sprite(ART + "btn_save.svg", "UI", 23), {"type": "CircleCollider2D", "radius": 0.8},
                                     press(".", "Save"), {"type": "SaveImg", "cap": None, "Khunghih": "/Khunghinh"}],
            children=[tap_hint("/Khunghinh/BtnSave", first_wait=1.5, order=24)], scale=0.85),
        obj("BtnClose", (-1.2, -3.4), [sprite("art/ui/btn_close.svg", "UI", 23), {"type": "CircleCollider2D", "radius": 0.8},
                                       press(".", "CloseCap"), {"type": "CloseCapture", "gr": "/Khunghinh", "gr_button": None}],
            scale=0.85),
    ], active=False)


def celebration():
    """The confetti that falls when a photo is kept ("Celebrate"), started by the camera button."""
    return obj("Celebrate", (0, 0), [{"type": "Animator", "controller": "anim/play1_finish.json", "enabled": False}],
               children=finish_sparkles())


def write_photo_pieces():
    write_piece("photo_frame", photo_frame())
    write_piece("celebration", celebration())


def photo_placements(camera_at, camera_size, capture_path, buttons_path, aspect=0.75):
    """The photo camera over the baby, the frame with the photo and its two buttons, and the
    confetti (the `photo_frame` and `celebration` pieces placed)."""
    camera = obj("PhotoCamera", camera_at, [
        {"type": "Camera", "orthographicSize": camera_size, "aspect": aspect, "backgroundColor": "#FFC4DD",
         "cullingMask": -1, "depth": 1},
    ])
    camera["position"][2] = -10
    frame = {"piece": "photo_frame", "overrides": {
        "BtnSave": {"SaveImg": {"cap": {"object": capture_path, "component": "Capture"}}},
        "BtnClose": {"CloseCapture": {"gr_button": buttons_path}}}}
    return [camera, frame, {"piece": "celebration"}]


def finish_objects(handler, at, smile=None, size=1, camera_hint=None, next_control=None):
    """Shown when a photo is kept: the baby says how pretty it is with moving lips, and, given a
    `handler`, the next control bound to it grows in at `at`, `size` times as large as usual. A `smile` that the scene already
    shows (an earlier finish's happy mouth, drawn where the talking mouth is) gives way at once
    and comes back once the line has been said."""
    voice = obj("SoPretty", (0, 0), [
        {"type": "AudioSource"},
        {"type": "ShowPopup", "timeDelayPlaySound": 2, "audio_popup": "sounds/voice_so_pretty.ogg", "audio_popup2": None,
         "time": 1.4, "time2": 0, "OJReceiveMess": smile, "mess": "", "MouthSpeak": "/Baby/Head/MouthTalk"},
    ])
    children = [voice]
    if camera_hint:
        # the photo is kept: the camera is no longer what is left to do
        children.append(obj("CameraHintGoes", (0, 0), [
            {"type": "ShowPopup", "timeDelayPlaySound": 0, "audio_popup": None, "audio_popup2": None,
             "time": 0, "time2": 0, "OJReceiveMess": ".", "mess": "ShowMyGr", "MouthSpeak": None},
            {"type": "CheckShowGR", "gr_active": None, "gr_disactive": [camera_hint]},
        ]))
    if next_control:
        # a next control already on screen: pointed at once the photo is kept
        children.append(tap_hint(next_control, first_wait=1.5, parent="/FinishPopup"))
    if smile:
        children.insert(0, obj("SmileGivesWay", (0, 0), [
            {"type": "ShowPopup", "timeDelayPlaySound": 0, "audio_popup": None, "audio_popup2": None,
             "time": 0, "time2": 0, "OJReceiveMess": ".", "mess": "ShowMyGr", "MouthSpeak": None},
            {"type": "CheckShowGR", "gr_active": None, "gr_disactive": [smile]},
        ]))
    if handler:
        nxt = play1_next_button(handler)
        nxt["components"][0]["enabled"] = True
        button = next(c for c in nxt["children"] if c["name"] == "Button")
        holder = "/FinishPopup/" if size == 1 else "/FinishPopup/NextHolder/"
        button.setdefault("children", []).append(tap_hint(holder + nxt["name"] + "/Button"))
        if size == 1:
            nxt["position"] = [at[0], at[1], 0]
            children.append(nxt)
        else:
            # its animation scales the control and its press the button, so a holder sizes it
            nxt["position"] = [0, 0, 0]
            children.append(obj("NextHolder", at, [], children=[nxt], scale=size))
    return [obj("FinishPopup", (0, 0), [], children=children, active=False)]


def rest_at_scale_one(o):
    """A button shown smaller than it is drawn rests at scale 1 with the copy of its picture drawn
    at that size (scripts/art/sized_buttons.py), its collider and children shrunk to match."""
    scale = o.get("scale")
    renderer = next((c for c in o.get("components", []) if c["type"] == "SpriteRenderer"), None)
    if scale and scale[0] == scale[1] and renderer and isinstance(renderer.get("sprite"), str):
        picture = renderer["sprite"][len("art/"):]
        percent = round(scale[0] * 100)
        if picture in SCALED.get(percent, []):
            factor = scale[0]
            renderer["sprite"] = "art/" + scaled_name(picture, percent)
            o["scale"] = [1, 1, 1] if len(scale) == 3 else [1, 1]
            for c in o["components"]:
                if "radius" in c:
                    c["radius"] = round(c["radius"] * factor, 3)
            for child in o.get("children", []):
                if "position" in child:
                    child["position"] = [round(v * factor, 3) for v in child["position"][:2]] + child["position"][2:]
                if "scale" in child:
                    child["scale"] = [round(v * factor, 3) for v in child["scale"][:2]] + child["scale"][2:]
    for child in o.get("children", []):
        rest_at_scale_one(child)


def write_json(target, data):
    with open(target, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=2)
        out.write("\n")
    print("wrote", os.path.relpath(target, ROOT))


def write_piece(name, tree):
    rest_at_scale_one(tree)
    write_json(os.path.join(ROOT, "data", "pieces", name + ".json"), tree)


def write_scene(name, scene):
    for o in scene["objects"]:
        rest_at_scale_one(o)
    write_json(os.path.join(ROOT, "data", "scenes", name + ".json"), scene)
