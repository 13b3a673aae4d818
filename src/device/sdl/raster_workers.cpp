#include "device/sdl/raster_workers.h"

#include <algorithm>

#include "device/sdl/background_priority.h"
#include "engine/media/texture.h"

namespace pimble {

std::vector<uint32_t> argbTopFirst(const Texture& picture, int width, int height, bool& opaque) {
  const int w = std::min(width, picture.width()), h = std::min(height, picture.height());
  std::vector<uint32_t> out(size_t(w) * size_t(h));
  const Rgba* source = picture.pixels().data();
  uint8_t alphas = 255;
  for (int row = 0; row < h; ++row) {
    const Rgba* line = source + size_t(picture.height() - 1 - row) * size_t(picture.width());
    uint32_t* target = out.data() + size_t(row) * size_t(w);
    for (int x = 0; x < w; ++x) {
      const Rgba p = line[x];
      target[x] = uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
      alphas &= p.a;
    }
  }
  opaque = alphas == 255;
  return out;
}

bool RasterWorkers::workToDo() const {
  const Job* job = !soon_.empty() ? &soon_.front() : !ahead_.empty() ? &ahead_.front() : nullptr;
  if (!job || full()) return false;
  // A job of a density no longer wanted is only passed over; another waits for room beside
  // the pictures in flight and finished (one alone always goes).
  return job->pixelsPerUnit != wanted_ || busy_ == 0 || heldBytes_ <= 0 ||
         doneBytes_ + inFlightBytes_ + jobBytes(*job) <= heldBytes_;
}

RasterWorkers::RasterWorkers(int threads, Rasterise rasterise, int64_t heldBytes)
    : rasterise_(std::move(rasterise)), heldBytes_(heldBytes) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    soon_.clear(), ahead_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterWorkers::ask(Job job, bool soon) {
  {
    std::lock_guard lock(mutex_);
    (soon ? soon_ : ahead_).push_back(std::move(job));
  }
  wake_.notify_one();
}

void RasterWorkers::want(int pixelsPerUnit) {
  std::lock_guard lock(mutex_);
  wanted_ = pixelsPerUnit;
}

void RasterWorkers::collect(std::vector<Done>& out) {
  std::unique_lock lock(mutex_);
  // Without threads: one picture drawn here, and any stale ones passed over on the way to it.
  if (threads_.empty())
    while (std::optional<Done> done = next(lock)) {
      const bool drawn = !done->skipped;
      done_.push_back(std::move(*done));
      if (drawn) break;
    }
  const bool freed = doneBytes_ > 0;  // room for a job that waited for it
  for (Done& d : done_) out.push_back(std::move(d));
  done_.clear();
  doneBytes_ = 0;
  lock.unlock();
  if (freed) wake_.notify_all();
}

void RasterWorkers::waitIdle() {
  std::unique_lock lock(mutex_);
  if (threads_.empty())
    while (std::optional<Done> done = next(lock)) done_.push_back(std::move(*done));
  idle_.wait(lock, [&] { return busy_ == 0 && !workToDo(); });
}

void RasterWorkers::run() {
  lowerThisThreadsPriority();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || workToDo(); });
    if (stopping_) return;
    if (std::optional<Done> done = next(lock)) {
      doneBytes_ += int64_t(done->argb.size() * sizeof(uint32_t));
      done_.push_back(std::move(*done));
      if (!threads_.empty()) wake_.notify_all();  // its room in flight is free again
    }
    if (busy_ == 0 && !workToDo()) idle_.notify_all();
  }
}

std::optional<RasterWorkers::Done> RasterWorkers::next(std::unique_lock<std::mutex>& lock) {
  if (soon_.empty() && ahead_.empty()) return std::nullopt;
  std::deque<Job>& queue = soon_.empty() ? ahead_ : soon_;
  Job job = std::move(queue.front());
  queue.pop_front();
  Done done;
  if (job.pixelsPerUnit != wanted_) {
    done.fileId = job.fileId, done.pixelsPerUnit = job.pixelsPerUnit;
    done.skipped = true;
    return done;
  }
  ++busy_;
  inFlightBytes_ += jobBytes(job);
  lock.unlock();
  done = work(job);
  lock.lock();
  --busy_;
  inFlightBytes_ -= jobBytes(job);
  return done;
}

RasterWorkers::Done RasterWorkers::work(const Job& job) const {
  Done done;
  done.fileId = job.fileId, done.pixelsPerUnit = job.pixelsPerUnit;
  const std::shared_ptr<Texture> picture = rasterise_(job.file, job.rasteriseAt);
  if (!picture || picture->width() <= 0 || picture->height() <= 0) return done;
  // SDL_image rounds the size up after scaling in single precision, which can add a row or a
  // column of next to nothing; the raster keeps the size asked for, so it meets the screen's
  // pixels one for one.
  const int w = job.width > 0 ? job.width : picture->width(), h = job.height > 0 ? job.height : picture->height();
  done.argb = argbTopFirst(*picture, w, h, done.opaque);
  done.width = std::min(w, picture->width()), done.height = std::min(h, picture->height());
  return done;
}

}  // namespace pimble
