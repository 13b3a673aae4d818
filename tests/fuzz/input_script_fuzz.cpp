// The headless runner's input script: parsed, and when it parses, played into the start-up
// scene for a few seconds of frames the way the runner plays it.
#include <cstdint>
#include <string>

#include "app/runner/input_player.h"
#include "app/runner/input_script.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pimble;
  std::string error;
  auto events = parseInputScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.input", error);
  if (!events) return 0;
  auto engine = fuzz::makeGame();
  engine->loadSceneNow("Start");
  InputPlayer player(std::move(*events));
  for (int frame = 0; frame < 90 && !player.finished(); ++frame) {
    player.feed(*engine, frame / 30.0);
    engine->frame(1.f / 30);
  }
  return 0;
}
