#!/usr/bin/env python3
"""Writes tests/walkthrough/whole-game.input: the whole game in one headless run, from the
start-up scene through Home, the skin choice and the level map, then every level and bonus
scene in the order the game leads, to the end of the game at Home.

The menus' taps are written here; each care scene's steps are its own walkthrough
(tests/walkthrough/<Scene>.input), moved to the moment the scene opens in this run. That moment
is found by playing the run so far (the runner is deterministic), so the script plays the game
once per scene: build the game first (build/release/pimbletot by default, or --binary).

    scripts/walkthrough/make_whole_game.py [--binary PATH]

It stops at the first scene the data does not have yet and writes the run as far as it goes.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WALK = os.path.join(ROOT, "tests", "walkthrough")
OUT = os.path.join(WALK, "whole-game.input")
FPS = 60

# The run's options; the first line of the file repeats them for whoever plays it by hand.
ARGS = ["--headless", "--ads", "1", "--network", "offline"]

# (scene, what happens there): a care scene plays its walkthrough; a menu gets the taps listed
# (seconds after it opens, then the tap's point); a loading screen needs nothing.
MENU = {
    "Home": [(0.6, "the play button", (0, -1.6))],
    "SelectChar": [(0.7, "the second skin", (0, -2.05))],
    "SelectLevel": [(0.8, "level 1", (0, -3.6))],
}
PATH = ["Start", "Home", "SelectChar", "SelectLevel", "Loading", "Play1", "Play1b", "Loading", "Play2",
        "Loading", "Play3", "Play0", "Loading", "Play4", "Loading", "Ready5", "Play5", "Loading", "Play6",
        "Loading", "Play7", "Home"]
CARE = {"Play1": "level 1: teeth", "Play1b": "the bonus face wash", "Play2": "level 2: hair wash",
        "Play3": "level 3: the shower", "Play0": "the bonus snack", "Play4": "level 4: pimples and freckles",
        "Ready5": "the creams", "Play5": "level 5: the masks", "Play6": "level 6: makeup",
        "Play7": "level 7: dressing up and the photo"}
EVENT = re.compile(r"^at\s+([0-9.]+)\s+(.*)$")


def scene_events(scene):
    """The walkthrough's events as (seconds after the scene opens, rest of the line)."""
    events = []
    with open(os.path.join(WALK, scene + ".input")) as f:
        for line in f:
            m = EVENT.match(line.strip())
            if m:
                events.append((float(m.group(1)), m.group(2)))
    return events


def entered(binary, lines, seconds):
    """The scenes the run so far enters, with their times."""
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "run.input")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        dump = os.path.join(tmp, "dump.json")
        subprocess.run([binary] + ARGS + ["--seconds", str(seconds), "--prefs", os.path.join(tmp, "prefs.txt"),
                                          "--input", script, "--dump", dump],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(dump) as f:
            return [(s["scene"], s["time"]) for s in json.load(f)["scenes"]]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "pimbletot"))
    binary = parser.parse_args().binary
    scenes_dir = os.path.join(ROOT, "data", "scenes")

    body = []
    last = 0.0  # the time of the last event written
    reached = 0
    for i, scene in enumerate(PATH):
        if not os.path.exists(os.path.join(scenes_dir, scene + ".json")):
            print("%s is not in the data yet: the run ends before it" % scene, file=sys.stderr)
            break
        scenes = entered(binary, body, last + 20)
        if len(scenes) <= i or scenes[i][0] != scene:
            sys.exit("the run went %s, not on to %s" % ([s for s, _ in scenes], scene))
        # The scene's own time 0 is the first frame after it opened.
        start = (round(scenes[i][1] * FPS) + 1) / FPS
        reached = i + 1
        if scene in MENU and i + 1 < len(PATH):  # the run ends on the last scene: no tap there
            for at, what, (x, y) in MENU[scene]:
                body.append("# %s: %s" % (scene, what))
                body.append("at %.2f tap %g %g" % (start + at, x, y))
                last = start + at
        elif scene in CARE:
            body.append("# %s, %s, opens at %.2f s" % (scene, CARE[scene], start))
            for at, rest in scene_events(scene):
                body.append("at %.2f %s" % (start + at, rest))
                last = start + at
    seconds = int(last + 15)
    ending = PATH[reached - 1]
    head = ["# run: pimbletot %s --seconds %d --input tests/walkthrough/whole-game.input" % (" ".join(ARGS), seconds),
            "# (with a fresh --prefs FILE). The whole game in one run: " + " -> ".join(PATH[:reached]) + ".",
            "# Written by scripts/walkthrough/make_whole_game.py from the menus' taps and each care scene's",
            "# own walkthrough, moved to the moment the scene opens; the loading screens show their",
            "# full-screen ads (loaded 1 s after each request) and close them by themselves."]
    if ending != PATH[-1]:
        head.append("# The game's data ends here for now: the run stops in %s." % ending)
    with open(OUT, "w") as f:
        f.write("\n".join(head + body) + "\n")
    print("wrote %s: %d scenes, %d s" % (os.path.relpath(OUT, ROOT), reached, seconds))


if __name__ == "__main__":
    main()
