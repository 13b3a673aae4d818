#pragma once
// Draws what the ads have on screen over the framed view: banner strips and the full-screen ad
// with its close button.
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
  void paint(SdlRenderer& renderer, const AdScreen& ads, const Rect& viewport);

 private:
  Texture* picture(const std::string& path);

  AssetLibrary* assets_;
  std::shared_ptr<Texture> closeIcon_;
  std::map<std::string, std::shared_ptr<Texture>> pictures_;
  std::map<std::string, bool> failed_;  // pictures that would not load, not asked for again
};

// The close button's picture, drawn here rather than loaded so the ad always has a way out:
// a white disc with a brown ring and cross, smooth edges. `size` pixels square.
std::shared_ptr<Texture> makeCloseIcon(int size);

}  // namespace pimble
