/*
 * Passes queued textures through makePixels(), on a worker thread or, without one, inside
 * collect(). The mutex guards the queue, the finished list, the busy count and the stop flag, and
 * is released while pixels are made. Finished textures wait in made_ until collect() drops them.
 */
#include "device/sdl/picture_warmer.h"

#include "device/sdl/background_priority.h"
#include "engine/media/texture.h"

namespace pimble {

PictureWarmer::PictureWarmer(bool thread) {
  if (thread) thread_ = std::thread([this] { run(); });
}

PictureWarmer::~PictureWarmer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Waiting pictures are dropped, but one being made is finished before join() returns.
    queue_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PictureWarmer::warm(const std::vector<std::shared_ptr<Texture>>& pictures) {
  {
    std::lock_guard lock(mutex_);
    for (const auto& p : pictures)
      if (p && !p->pixelsMade()) queue_.push_back(p);
  }
  wake_.notify_one();
}

void PictureWarmer::collect() {
  std::vector<std::shared_ptr<Texture>> made;
  std::unique_lock lock(mutex_);
  if (!thread_.joinable())
    while (!queue_.empty()) {
      // An empty result means the game has let the picture go.
      std::shared_ptr<Texture> next = queue_.front().lock();
      queue_.pop_front();
      if (next && !next->pixelsMade()) {
        lock.unlock();
        next->makePixels();
        return;
      }
    }
  made.swap(made_);
  lock.unlock();
  // `made` goes here, on the game's thread.
}

bool PictureWarmer::idle() {
  std::lock_guard lock(mutex_);
  return queue_.empty() && busy_ == 0;
}

void PictureWarmer::run() {
  lowerThisThreadsPriority();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::shared_ptr<Texture> next = queue_.front().lock();
    queue_.pop_front();
    if (!next) continue;
    // Counted before unlocking, so idle() stays false while the last picture is made.
    ++busy_;
    lock.unlock();
    next->makePixels();
    lock.lock();
    --busy_;
    made_.push_back(std::move(next));
  }
}

}  // namespace pimble
