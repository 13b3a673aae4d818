/*
 * Keeps renderer textures of SVG files keyed by file and density. A key sits in asked_ while its
 * job is worked and its pixels are staged, and a wanted one then moves to rasters_. beginFrame()
 * collects and uploads, find() hands out a texture and marks it drawn, and endFrame() evicts by
 * that mark, so a frame's find() calls belong between the two. Nothing is asked for until
 * setDensity() has been called.
 */
#include "device/sdl/screen_rasters.h"

#include <algorithm>
#include <cmath>

#include "device/sdl/svg_decoder.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

// Forgotten textures are looked for this often, in frames.
constexpr uint64_t kOriginSweepFrames = 120;

RasterWorkers::Rasterise orDecoder(RasterWorkers::Rasterise rasterise) {
  if (rasterise) return rasterise;
  return [](const std::string& file, float pixelsPerUnit) {
    std::string ignored;  // a picture that fails here is drawn from the engine's texture
    return decodeSvgFile(file, pixelsPerUnit, ignored);
  };
}

}  // namespace

int ScreenRasters::densityFor(float screenPixelsPerUnit) {
  // Written as a negated comparison so that NaN lands here too, along with zero and negative
  // values.
  if (!(screenPixelsPerUnit > 0) || !std::isfinite(screenPixelsPerUnit)) return kMinDensity;
  return std::clamp(int(std::lround(screenPixelsPerUnit)), kMinDensity, kMaxDensity);
}

ScreenRasters::ScreenRasters(SDL_Renderer& renderer, bool smooth, std::shared_ptr<SvgOrigins> origins, Options options)
    : renderer_(renderer),
      smooth_(smooth),
      origins_(std::move(origins)),
      options_(std::move(options)),
      workers_(options_.threads, orDecoder(options_.rasterise), options_.heldBytes) {
  // The hook holds a bare this, so the destructor has to clear it: the shared origins may outlive
  // this object.
  if (origins_) origins_->onRecord = [this](const SvgOrigins::Origin& origin) { ask(origin, false); };
}

ScreenRasters::~ScreenRasters() {
  if (origins_) origins_->onRecord = nullptr;
}

void ScreenRasters::setDensity(int density) {
  density = std::clamp(density, kMinDensity, kMaxDensity);
  if (density == density_) return;
  density_ = density;
  workers_.want(density);
}

void ScreenRasters::ask(const SvgOrigins::Origin& origin, bool soon) {
  if (density_ == 0 || density_ == int(std::lround(origin.pixelsPerUnit))) return;
  const Key key{origin.fileId, density_};
  // A failed picture has an entry in rasters_ too, without a texture, so it is not asked for again
  // while that entry stays.
  if (rasters_.contains(key) || !asked_.insert(key).second) return;
  // A picture that would pass the decoder's largest side is drawn as large as it allows.
  float at = float(density_);
  const int side = std::max(origin.width, origin.height);
  if (side > 0 && double(side) * at / origin.pixelsPerUnit > kMaxSvgSide)
    at = std::floor(float(kMaxSvgSide) * origin.pixelsPerUnit / float(side));
  const double scale = double(at) / origin.pixelsPerUnit;
  // The small subtraction keeps rounding error from adding a pixel: 100 texels at scale 1.5 stay
  // 150 even if the product comes out a hair above, while 101 give 151.5 and so 152.
  const int width = int(std::ceil(origin.width * scale - 1e-3)), height = int(std::ceil(origin.height * scale - 1e-3));
  workers_.ask({origin.fileId, origins_->file(origin.fileId), density_, at, width, height}, soon);
  ++stats_.waiting;
}

void ScreenRasters::beginFrame() {
  // With enough bytes staged, finished pictures stay with the workers, whose own limit then holds
  // the threads back.
  if (stagedBytes_ < options_.heldBytes) workers_.collect(collected_);
  take(collected_, options_.uploadPixelsPerFrame);
}

void ScreenRasters::take(std::vector<RasterWorkers::Done>& done, int64_t pixelBudget) {
  for (RasterWorkers::Done& d : done) {
    stagedBytes_ += int64_t(d.argb.size() * sizeof(uint32_t));
    staged_.push_back(std::move(d));
  }
  done.clear();
  // A large raster goes up a band of rows at a time, over as many frames as the budget needs,
  // and is drawn once it is all there.
  int64_t spent = 0;
  while (!staged_.empty() && spent < pixelBudget) {
    RasterWorkers::Done& d = staged_.front();
    // An unwanted raster costs no budget and leaves no entry, so its key can be asked for again.
    const bool wanted = !d.skipped && d.pixelsPerUnit == density_;
    if (wanted && d.width > 0 && !uploading_) {
      uploading_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, d.width, d.height));
      uploadedRows_ = 0;
    }
    if (wanted && uploading_) {
      // At least one row goes up each pass, so a raster wider than the budget left still advances.
      // With 1,000,000 pixels and a 3000 × 1000 raster, a frame sends 333 rows, then one more for
      // the last 1000 pixels, so the raster takes three frames: 334, 334 and 332 rows.
      const int rows = int(std::clamp<int64_t>((pixelBudget - spent) / d.width, 1, d.height - uploadedRows_));
      const SDL_Rect band{0, uploadedRows_, d.width, rows};
      // A failed upload drops the texture, and finish() then records the picture as one that
      // cannot be drawn.
      if (SDL_UpdateTexture(uploading_.get(), &band, d.argb.data() + size_t(uploadedRows_) * size_t(d.width), d.width * 4) != 0)
        uploading_.reset();
      spent += int64_t(rows) * d.width;
      uploadedRows_ += rows;
      if (uploading_ && uploadedRows_ < d.height) continue;
    }
    if (wanted) finish(d);
    // Drops a texture left partly filled when the density changed, before the next staged raster
    // could take it for its own.
    uploading_.reset();
    asked_.erase({d.fileId, d.pixelsPerUnit});
    --stats_.waiting;
    stagedBytes_ -= int64_t(d.argb.size() * sizeof(uint32_t));
    staged_.pop_front();
  }
}

void ScreenRasters::finish(RasterWorkers::Done& d) {
  // Without a texture the picture could not be drawn at this density: the engine's stands in.
  Raster raster;
  if (uploading_) {
    raster.texture = std::move(uploading_);
    SDL_SetTextureBlendMode(raster.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raster.texture.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    raster.width = d.width, raster.height = d.height, raster.opaque = d.opaque;
    stats_.bytes += int64_t(d.width) * d.height * 4;
    ++stats_.uploaded;
  }
  // Failed pictures count as well, matching release(). ask() refuses keys already present, so the
  // entry stored below replaces none.
  ++stats_.rasters;
  rasters_[{d.fileId, d.pixelsPerUnit}] = std::move(raster);
}

std::optional<ScreenRasters::Picture> ScreenRasters::find(Texture& texture) {
  if (density_ == 0 || !origins_) return std::nullopt;
  const SvgOrigins::Origin* origin = origins_->find(texture);
  if (!origin || density_ == int(std::lround(origin->pixelsPerUnit))) return std::nullopt;
  const Key key{origin->fileId, density_};
  auto it = rasters_.find(key);
  if (it == rasters_.end()) {
    ask(*origin, true);
    // Meanwhile the nearest density there is, when there is one.
    auto best = rasters_.end();
    // Keys sort by file and then density, so this walks one file's entries. On a tie the lower
    // density stays: for 100, 80 wins over 120.
    for (auto other = rasters_.lower_bound({origin->fileId, 0}); other != rasters_.end() && other->first.first == origin->fileId; ++other)
      if (other->second.texture &&
          (best == rasters_.end() || std::abs(other->first.second - density_) < std::abs(best->first.second - density_)))
        best = other;
    it = best;
  }
  if (it == rasters_.end() || !it->second.texture) return std::nullopt;
  Raster& r = it->second;
  r.drawnInFrame = frame_;
  return Picture{r.texture.get(), r.width, r.height, r.opaque, it->first.second == density_};
}

void ScreenRasters::release(std::map<Key, Raster>::iterator it) {
  stats_.bytes -= int64_t(it->second.width) * it->second.height * 4;
  --stats_.rasters;
  rasters_.erase(it);
}

void ScreenRasters::endFrame() {
  // Another density's raster stays only while it stands in for a missing one.
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    auto next = std::next(it);
    if (it->first.second != density_ && it->second.drawnInFrame != frame_) release(it);
    it = next;
  }
  // Failed entries hold no bytes and are passed over. A raster not yet drawn has frame 0 and goes
  // first.
  while (stats_.bytes > options_.keptBytes) {
    auto oldest = rasters_.end();
    for (auto it = rasters_.begin(); it != rasters_.end(); ++it)
      if (it->second.drawnInFrame != frame_ && it->second.texture &&
          (oldest == rasters_.end() || it->second.drawnInFrame < oldest->second.drawnInFrame))
        oldest = it;
    if (oldest == rasters_.end()) break;  // everything left is on screen now
    release(oldest);
  }
  if (frame_ % kOriginSweepFrames == 0 && origins_) origins_->dropGone();
  ++frame_;
}

void ScreenRasters::settle() {
  for (;;) {
    // The threads may stop at their byte limit with jobs still queued, so waiting and collecting
    // repeat until none is outstanding.
    workers_.waitIdle();
    workers_.collect(collected_);
    take(collected_, INT64_MAX);
    if (stats_.waiting == 0) return;
  }
}

}  // namespace pimble
