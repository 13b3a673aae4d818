#pragma once
// SVG pictures through SDL_image (nanosvg inside), rasterised at load: the picture's own size
// in pixels is taken as drawn at 100 pixels per unit and scaled to the density asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/media/texture.h"

namespace pimble {

class AssetLibrary;
class PictureCache;
class Texture;

// Largest side accepted, so a picture claiming an absurd size fails instead of eating memory.
constexpr int kMaxSvgSide = 4096;

// Null with `error` set when the file cannot be read, has no size, is too large or is not SVG.
// With a cache, a picture decoded before from the same bytes at the same size comes from it,
// and a new one is added to it.
std::shared_ptr<Texture> decodeSvgFile(const std::string& file, float pixelsPerUnit, std::string& error,
                                       const PictureCache* cache = nullptr);

// Called with a picture's pixels once they are made (on the thread that made them).
using MadeSvgPixels = std::function<void(const std::vector<Rgba>& pixels)>;

// The picture as a texture whose pixels are rasterised (or taken from the cache) only when
// something first needs them; its size, and every error but a failure to rasterise (the
// picture then stays transparent), are known at once. The same pixels as decodeSvgFile's.
std::shared_ptr<Texture> svgPictureLater(const std::string& file, float pixelsPerUnit, std::string& error,
                                         std::shared_ptr<const PictureCache> cache = nullptr, MadeSvgPixels made = nullptr);

// Registers the SVG decoder with the library, as pictures rasterised when first needed (the
// library keeps them while they are in use, and a little more; `cache`, when given, keeps their
// pixels for later runs too).
void addSvgDecoder(AssetLibrary& assets, std::shared_ptr<const PictureCache> cache = nullptr);

// Any SDL surface as a texture of the engine: RGBA8, bottom row first. Null if SDL cannot
// convert it.
std::shared_ptr<Texture> textureFromSurface(SDL_Surface& surface);

}  // namespace pimble
