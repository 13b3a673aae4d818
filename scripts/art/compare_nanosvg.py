#!/usr/bin/env python3
"""Compares pictures as the game draws them (SDL2_image, nanosvg inside) with the reference
renderer's PNGs, to catch SVG features the game silently skips.

Usage: compare_nanosvg.py REFERENCE_DIR SVG...   where REFERENCE_DIR/<svg path with / as _>.png
was made by rsvg-convert at the picture's own size. Prints one line per picture that differs
and exits 1 if any does; exits 2 if SDL2_image cannot be loaded (the check is then skipped).
"""

import ctypes
import ctypes.util
import os
import sys

RGBA32 = 0x16762004  # SDL_PIXELFORMAT_ABGR8888, byte order R G B A on little-endian machines
MEAN_LIMIT = 3.0      # average difference per channel, 0..255
PIXEL_LIMIT = 0.01    # share of pixels allowed to differ strongly


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def load_libraries():
    names = [ctypes.util.find_library("SDL2_image-2.0") or "libSDL2_image-2.0.so.0",
             ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0"]
    try:
        img, sdl = ctypes.CDLL(names[0]), ctypes.CDLL(names[1])
    except OSError:
        return None, None
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_RWclose.argtypes = [ctypes.c_void_p]
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(Surface)
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(Surface), ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]
    img.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(Surface)
    img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    img.IMG_Load.restype = ctypes.POINTER(Surface)
    img.IMG_Load.argtypes = [ctypes.c_char_p]
    return img, sdl


def rgba(sdl, surface):
    if not surface:
        return None
    converted = sdl.SDL_ConvertSurfaceFormat(surface, RGBA32, 0)
    sdl.SDL_FreeSurface(surface)
    if not converted:
        return None
    s = converted.contents
    rows = [ctypes.string_at(s.pixels + y * s.pitch, s.w * 4) for y in range(s.h)]
    sdl.SDL_FreeSurface(converted)
    return s.w, s.h, b"".join(rows)


def premultiplied(data):
    out = bytearray(len(data))
    for i in range(0, len(data), 4):
        a = data[i + 3]
        out[i] = data[i] * a // 255
        out[i + 1] = data[i + 1] * a // 255
        out[i + 2] = data[i + 2] * a // 255
        out[i + 3] = a
    return out


def difference(a, b):
    pa, pb = premultiplied(a), premultiplied(b)
    total, strong = 0, 0
    for i in range(0, len(pa), 4):
        d = max(abs(pa[i + k] - pb[i + k]) for k in range(4))
        total += sum(abs(pa[i + k] - pb[i + k]) for k in range(4))
        strong += d > 96
    pixels = len(pa) // 4
    return total / (pixels * 4), strong / pixels


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 64
    img, sdl = load_libraries()
    if img is None:
        print("SDL2_image not found: skipping the comparison with the game's renderer")
        return 2
    ref_dir, failures = sys.argv[1], 0
    for svg in sys.argv[2:]:
        ref = os.path.join(ref_dir, svg.replace("/", "_") + ".png")
        expected = rgba(sdl, img.IMG_Load(ref.encode()))
        if expected is None:
            print("%s: reference PNG missing" % svg)
            failures += 1
            continue
        w, h, ref_pixels = expected
        rw = sdl.SDL_RWFromFile(svg.encode(), b"rb")
        game = rgba(sdl, img.IMG_LoadSizedSVG_RW(rw, w, h)) if rw else None
        if rw:
            sdl.SDL_RWclose(rw)
        if game is None or game[:2] != (w, h):
            print("%s: the game's renderer could not draw it at %dx%d" % (svg, w, h))
            failures += 1
            continue
        mean, strong = difference(ref_pixels, game[2])
        if mean > MEAN_LIMIT or strong > PIXEL_LIMIT:
            print("%s: drawn differently by the game (mean %.1f, %.1f%% of pixels far off)"
                  % (svg, mean, strong * 100))
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
