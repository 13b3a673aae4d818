#pragma once
// Threads that rasterise SVG pictures away from the frame. The game's thread asks for a file at
// a density and later collects what is done, pixels already in the renderer's order (ARGB, top
// row first), so all that is left on the frame is the upload. Work asked for at a density the
// window no longer shows is skipped, so a window dragged through many sizes only rasterises
// the size it stops at.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pimble {

class Texture;

class RasterWorkers {
 public:
  // Rasterises `file` at `pixelsPerUnit`; null when it cannot. Called on the worker threads.
  using Rasterise = std::function<std::shared_ptr<Texture>(const std::string& file, float pixelsPerUnit)>;

  struct Job {
    int fileId = 0;
    std::string file;
    int pixelsPerUnit = 0;    // the density it is wanted for
    float rasteriseAt = 0;  // the density it is drawn at: lower for a picture too large
    int width = 0, height = 0;  // its size at that density
  };
  struct Done {
    int fileId = 0;
    int pixelsPerUnit = 0;
    int width = 0, height = 0;  // 0 when it could not be drawn, or was skipped
    bool skipped = false;       // asked for at a density no longer wanted
    bool opaque = false;
    std::vector<uint32_t> argb;
  };

  // With 0 threads (a device without them, such as a browser page with no worker threads)
  // the jobs run on the caller's thread instead: one job each collect(), so the frame goes on.
  // With `heldBytes` above 0, no thread starts a job while finished pictures of that many
  // bytes wait to be collected: the threads never run further ahead of the uploads than that;
  // nor beside other jobs when the pictures being drawn and those waiting would pass it (a
  // backdrop is drawn alone, small pictures side by side).
  RasterWorkers(int threads, Rasterise rasterise, int64_t heldBytes = 0);
  ~RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  // `soon`: a picture on screen now, taken before pictures asked for ahead of need.
  void ask(Job job, bool soon);
  // Jobs at any other density are skipped from now on.
  void want(int pixelsPerUnit);
  // Everything finished since the last call.
  void collect(std::vector<Done>& out);
  // Blocks until every job asked for so far is finished (and so collectable), or the threads
  // wait for what they finished to be collected.
  void waitIdle();

 private:
  void run();
  // The next job's outcome, worked with the lock let go; nullopt when there is none.
  std::optional<Done> next(std::unique_lock<std::mutex>& lock);
  Done work(const Job& job) const;
  bool full() const { return heldBytes_ > 0 && doneBytes_ >= heldBytes_; }
  bool workToDo() const;
  // A job's raster, twice: a picture being drawn is held twice over at its largest.
  static int64_t jobBytes(const Job& job) { return int64_t(job.width) * job.height * 4 * 2; }

  Rasterise rasterise_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> soon_, ahead_;
  std::vector<Done> done_;
  int64_t heldBytes_;
  int64_t doneBytes_ = 0;  // of the pictures in done_
  int64_t inFlightBytes_ = 0;  // of the jobs being worked, as jobBytes counts them
  int wanted_ = 0;
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;  // last, so they start after everything they use
};

// The top-left `width` × `height` of `picture` (RGBA, bottom row first; all of it where it is
// smaller) as ARGB words, top row first; `opaque` is set when every texel is.
std::vector<uint32_t> argbTopFirst(const Texture& picture, int width, int height, bool& opaque);

}  // namespace pimble
