// Once a scene has settled, a frame takes no memory from the heap: the engine's lists, calls and
// contacts live in storage kept from frame to frame. Every allocation on this thread is counted
// by the replaced global operator new below, while a frame runs. (A frame in which something
// begins may still allocate: a sound's start is written to the journal, a first contact grows
// the contact list.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <unistd.h>

#include "app/runner/headless_services.h"

namespace {

thread_local bool counting = false;
thread_local long long allocations = 0;

void* allocate(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace pimble {
namespace {

namespace fs = std::filesystem;

long long allocationsOverFrames(const std::string& scene, int frames) {
  const fs::path prefs = fs::temp_directory_path() / ("pimble-steady-" + std::to_string(::getpid()) + ".txt");
  fs::remove(prefs);
  RunOptions options;
  options.prefsFile = prefs.string();
  options.seed = 3;
  options.offline = true;
  Engine engine(makeHeadlessServices(options, PIMBLE_GAME_DATA_DIR));
  engine.setScreenSize(600, 1000);
  engine.loadSceneNow(scene);
  EXPECT_EQ(engine.sceneName(), scene);
  // The opening plays first: its sounds, the first tool's hint and its collider coming on.
  for (int i = 0; i < 180; ++i) engine.frame(1.f / 60);
  allocations = 0;
  for (int i = 0; i < frames; ++i) {
    counting = true;
    engine.frame(1.f / 60);
    counting = false;
  }
  fs::remove(prefs);
  return allocations;
}

TEST(SteadyFrames, AllocateNothingAfterTheFirstSecond) {
  for (const char* scene : {"Home", "Play1"}) {
    SCOPED_TRACE(scene);
    EXPECT_EQ(allocationsOverFrames(scene, 600), 0);
  }
}

}  // namespace
}  // namespace pimble
