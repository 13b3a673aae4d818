#!/usr/bin/env python3
"""Writes every picture under data/art/ from the drawing modules beside this script.

Usage: scripts/art/make_art.py [data/art]
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backgrounds  # noqa: E402
import baby  # noqa: E402
import bath_props  # noqa: E402
import corner_art  # noqa: E402
import dressup_props  # noqa: E402
import fx  # noqa: E402
import gate_art  # noqa: E402
import level_lock  # noqa: E402
import mask_props  # noqa: E402
import notice_art  # noqa: E402
import loading_babies  # noqa: E402
import shower_props  # noqa: E402
import sized_buttons  # noqa: E402
import skin_props  # noqa: E402
import snack_props  # noqa: E402
import ui  # noqa: E402

MODULES = [baby, backgrounds, ui, fx, snack_props, skin_props, shower_props, bath_props, dressup_props, gate_art, mask_props,
           sized_buttons, loading_babies, level_lock, notice_art, corner_art]


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "art")
    count = 0
    for module in MODULES:
        for name, doc in module.pictures().items():
            target = os.path.join(out_dir, name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w", encoding="utf-8") as out:
                out.write(doc.svg())
            count += 1
    print("wrote %d pictures to %s" % (count, out_dir))


if __name__ == "__main__":
    main()
