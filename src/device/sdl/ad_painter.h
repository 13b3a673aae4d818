#pragma once
// Draws what the ads have on screen over the framed view: banner strips and the full-screen ad
// with its close button, each with a small "Ad" mark at its left in the player's language, so a
// parent and a child can tell it from the game.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace pimble {

class AdScreen;
class AssetLibrary;
class SdlRenderer;
class Texture;

class AdPainter {
 public:
  // Pictures come from `assets` (may be null: plain coloured cards instead).
  explicit AdPainter(AssetLibrary* assets);
  ~AdPainter();
  // `viewport`: where the ads are laid out (adArea); `screen`: the whole screen, which a
  // full-screen ad darkens around its picture so the paused game beside it is not taken for
  // part of the ad. `mark`: the mark's word ("" draws none).
  void paint(SdlRenderer& renderer, const AdScreen& ads, const Rect& viewport, const Rect& screen,
             const std::string& mark);
  // Where the mark stands on an ad drawn in `ad` (a banner strip or the full-screen picture).
  static Rect markRect(const Rect& ad, bool banner);

 private:
  Texture* picture(const std::string& path);
  void paintMark(SdlRenderer& renderer, const Rect& where, const std::string& word);

  AssetLibrary* assets_;
  std::shared_ptr<Texture> closeIcon_;
  std::map<std::string, std::shared_ptr<Texture>> pictures_;
  std::map<std::string, bool> failed_;  // pictures that would not load, not asked for again
  std::map<std::pair<std::string, int>, std::shared_ptr<Texture>> marks_;  // by word and pixel size
};

// The close button's picture, drawn here rather than loaded so the ad always has a way out:
// a white disc with a brown ring and cross, smooth edges. `size` pixels square.
std::shared_ptr<Texture> makeCloseIcon(int size);

}  // namespace pimble
