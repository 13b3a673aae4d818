#!/usr/bin/env python3
"""Writes the static site of the browser build: the page, the program (pimbletot.js and .wasm),
the game's data in two packages, the manifest and the service worker that keeps all of it for
offline play. The first package holds everything but the pictures and sounds that only later
scenes use, so Home shows while the rest still downloads.

Usage: site.py BUILD_DIR OUT_DIR      (BUILD_DIR holds pimbletot.js and pimbletot.wasm)
"""
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
PAGE = os.path.join(ROOT, "web")
PACKAGER = os.environ.get("PIMBLE_FILE_PACKAGER", "/usr/share/emscripten/tools/file_packager.py")
# The scenes on screen before the child's first choice: their pictures and sounds come first.
FIRST_SCENES = ("Start", "Home")
MEDIA = (".svg", ".png", ".wav", ".ogg")
# Read when the game starts, whichever scene shows: the house ads' pictures.
FIRST_FOLDERS = ("art/ads/",)


def data_files():
    for folder, _, names in os.walk(DATA):
        for name in sorted(names):
            path = os.path.relpath(os.path.join(folder, name), DATA)
            if name != "README.md":
                yield path.replace(os.sep, "/")


def referenced_names(scene_files):
    """Every word that names a media file in the given JSON files and the pieces and templates
    they place, by file name without its folder (scenes name art both ways)."""
    seen, queue, names = set(), list(scene_files), set()
    while queue:
        path = queue.pop()
        if path in seen or not path.endswith(".json") or not os.path.isfile(os.path.join(DATA, path)):
            continue
        seen.add(path)
        text = open(os.path.join(DATA, path), encoding="utf-8").read()
        for word in re.findall(r'"([^"]+)"', text):
            base = os.path.basename(word.split(":")[-1])  # "template:touch_sparkle" names one too
            names.add(base.lower())
            # Other data files it names (templates, pieces, animation clips), by path or by name.
            stem = base[:-5] if base.endswith(".json") else base
            queue.append(word)
            for kind in ("pieces", "templates", "anim"):
                queue.append(f"{kind}/{stem}.json")
    return names


def split(files):
    names = referenced_names([f"scenes/{s}.json" for s in FIRST_SCENES])
    first, rest = [], []
    for f in files:
        base = os.path.basename(f).lower()
        stem = os.path.splitext(base)[0]
        later = (f.lower().endswith(MEDIA) and base not in names and stem not in names
                 and not f.startswith(FIRST_FOLDERS))
        (rest if later else first).append(f)
    return first, rest


def package(files, out_dir, name):
    """One file_packager package of `files` (paths under data/), mounted at /data."""
    with tempfile.TemporaryDirectory() as stage:
        for f in files:
            target = os.path.join(stage, f)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(DATA, f), target)
        env = dict(os.environ, NODE_PATH=os.environ.get("NODE_PATH", "/usr/share/nodejs"))
        subprocess.run([sys.executable, PACKAGER, f"{name}.data", "--preload", f"{stage}@/data",
                        f"--js-output={name}.js", "--no-node"],
                       cwd=out_dir, check=True, env=env, stdout=subprocess.DEVNULL)


def main():
    build, out = sys.argv[1], sys.argv[2]
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)
    for name in os.listdir(PAGE):
        if name not in ("sw.js", "page.js"):
            shutil.copy2(os.path.join(PAGE, name), out)
    page = open(os.path.join(PAGE, "page.js"), encoding="utf-8").read()
    open(os.path.join(out, "page.js"), "w", encoding="utf-8").write(page.replace("@FIRST_SCENES@", json.dumps(FIRST_SCENES)))
    for name in ("pimbletot.js", "pimbletot.wasm"):
        shutil.copy2(os.path.join(build, name), out)
    first, rest = split(sorted(data_files()))
    package(first, out, "game-data")
    package(rest, out, "game-data-rest")

    files = sorted(os.listdir(out))
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + open(os.path.join(out, name), "rb").read())
    version = digest.hexdigest()[:12]
    worker = open(os.path.join(PAGE, "sw.js"), encoding="utf-8").read()
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + files))
    open(os.path.join(out, "sw.js"), "w", encoding="utf-8").write(worker)

    # What a first visit transfers, compressed as a static server would send it.
    sizes = {}
    for name in sorted(os.listdir(out)):
        raw = open(os.path.join(out, name), "rb").read()
        sizes[name] = {"bytes": len(raw), "gzip": len(gzip.compress(raw, 9))}
    total = sum(s["gzip"] for s in sizes.values())
    report = {"version": version, "files": sizes, "firstVisitGzipBytes": total,
              "firstPackage": len(first), "laterPackage": len(rest)}
    open(os.path.join(out, "sizes.json"), "w").write(json.dumps(report, indent=1) + "\n")
    print(f"build/web: {len(sizes)} files, first visit {total / 1e6:.2f} MB compressed "
          f"(data: {len(first)} files first, {len(rest)} later)")


if __name__ == "__main__":
    main()
