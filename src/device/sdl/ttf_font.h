#pragma once
// Fonts through SDL_ttf, for the window and the headless screenshot alike: SDL_ttf needs no
// video device, so both draw the very same glyph pixels into the engine's textures.
#include <memory>
#include <string>

namespace pimble {

class AssetLibrary;
class FontFace;

// A TrueType or OpenType font file; null with `error` when SDL_ttf cannot start or open it.
std::shared_ptr<FontFace> openTtfFont(const std::string& file, std::string& error);

// Gives the library its font loader (openTtfFont).
void addTtfFonts(AssetLibrary& assets);

}  // namespace pimble
