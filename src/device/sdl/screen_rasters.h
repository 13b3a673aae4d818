#pragma once
// SVG pictures drawn again at the window's own density (screen pixels per world unit), so one
// picture pixel meets one screen pixel however large the window or dense the display. The
// engine's textures stay as the game made them; these rasters only replace them on screen.
//
// Rasters are rasterised on worker threads, one per file and density and shared by every
// texture of that file. Until a picture's raster at the current density is ready, the nearest
// density there is (or the engine's own texture) is drawn scaled instead, so a resize never
// waits for a decode. Uploads are spread over frames by a pixel budget; rasters of an old
// density go once nothing draws them, and those of the current density are kept up to a byte
// budget, the least recently drawn going first.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <SDL.h>

#include "device/sdl/raster_workers.h"
#include "device/sdl/sdl_ptr.h"
#include "device/sdl/svg_origins.h"

namespace pimble {

class Texture;

class ScreenRasters {
 public:
  struct Options {
    int threads = 2;
    int64_t keptBytes = int64_t(32) << 20;
    int64_t uploadPixelsPerFrame = 1'000'000;
    // Finished rasters waiting for their upload, at most about this many bytes on the worker
    // threads' side and as many again here: on a slow renderer the threads wait for it.
    int64_t heldBytes = int64_t(8) << 20;
    RasterWorkers::Rasterise rasterise;  // SVG file at a density; decodeSvgFile when empty
  };
  struct Stats {
    int64_t bytes = 0;     // held by rasters on the renderer
    int rasters = 0;
    int64_t uploaded = 0;  // rasters uploaded so far
    int waiting = 0;       // asked for and not yet on the renderer
  };
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;
    bool atDensity = false;  // drawn for the current density, not standing in from another
  };

  // Densities are whole screen pixels per world unit, between these; a 600 × 1000 frame is 100.
  static constexpr int kMinDensity = 25, kMaxDensity = 400;
  // The density for a screen showing `screenPixelsPerUnit`, rounded and capped.
  static int densityFor(float screenPixelsPerUnit);

  ScreenRasters(SDL_Renderer& renderer, bool smooth, std::shared_ptr<SvgOrigins> origins, Options options);
  ~ScreenRasters();
  ScreenRasters(const ScreenRasters&) = delete;
  ScreenRasters& operator=(const ScreenRasters&) = delete;

  // The density drawn from now on; pictures recorded later are rasterised for it ahead of need.
  void setDensity(int density);
  int density() const { return density_; }

  // Takes in finished rasters, uploading up to the frame's budget.
  void beginFrame();
  // What to draw for `texture` in its place; nullopt to draw the texture itself (not an SVG
  // picture, changed by the game, or already at this density). Asks for what is missing.
  std::optional<Picture> find(Texture& texture);
  // Lets go of what the frame no longer needs.
  void endFrame();
  // Waits for every raster asked for and uploads them all (benchmarks and tests).
  void settle();

  const Stats& stats() const { return stats_; }

 private:
  using Key = std::pair<int, int>;  // file, density
  struct Raster {
    SdlTexturePtr texture;  // null when the picture could not be drawn at this density
    int width = 0, height = 0;
    bool opaque = false;
    uint64_t drawnInFrame = 0;
  };
  void ask(const SvgOrigins::Origin& origin, bool soon);
  void take(std::vector<RasterWorkers::Done>& done, int64_t pixelBudget);
  void finish(RasterWorkers::Done& done);
  void release(std::map<Key, Raster>::iterator it);

  SDL_Renderer& renderer_;
  bool smooth_;
  std::shared_ptr<SvgOrigins> origins_;
  Options options_;
  int density_ = 0;
  uint64_t frame_ = 1;
  std::map<Key, Raster> rasters_;
  std::set<Key> asked_;
  std::deque<RasterWorkers::Done> staged_;  // finished, waiting for upload room
  int64_t stagedBytes_ = 0;
  SdlTexturePtr uploading_;                 // the first staged raster, partly up
  int uploadedRows_ = 0;
  std::vector<RasterWorkers::Done> collected_;
  Stats stats_;
  RasterWorkers workers_;  // last: its threads stop before anything they feed goes
};

}  // namespace pimble
