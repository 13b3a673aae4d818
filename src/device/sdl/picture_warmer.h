#pragma once
// Makes pictures ahead of need on a thread of their own: a scene's pictures that are rasterised
// only when first needed (a panel that opens later) get made while the scene's first screen
// shows, so neither the first frame nor the frame that opens the panel waits for them. The
// game's thread hands pictures over and takes them back (collect()), so the last reference to a
// picture never goes on the other thread, and a picture let go of meanwhile is not made at all.
// Without a thread (a browser page), collect() makes one picture a call on the caller's thread.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pimble {

class Texture;

class PictureWarmer {
 public:
  explicit PictureWarmer(bool thread);
  ~PictureWarmer();
  PictureWarmer(const PictureWarmer&) = delete;
  PictureWarmer& operator=(const PictureWarmer&) = delete;

  // Queues pictures to make, after those queued before.
  void warm(const std::vector<std::shared_ptr<Texture>>& pictures);
  // Lets go of the pictures made since the last call (on the game's thread).
  void collect();
  // True when nothing is queued or being made.
  bool idle();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<Texture>> queue_;
  std::vector<std::shared_ptr<Texture>> made_;
  int busy_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last, so it starts after everything it uses
};

}  // namespace pimble
