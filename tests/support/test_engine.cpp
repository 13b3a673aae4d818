/*
 * Connects the probes to the test engine's call list: the constructor sets Probe::sink before it
 * builds the engine, and note() appends to that list from then on. There is one sink per thread,
 * so with two test engines alive the newer one receives the calls, and destroying either clears
 * it.
 */
#include "support/test_engine.h"

#include "engine/setup/engine_components.h"

namespace pimble::testing {

void Probe::describe(ClassBuilder<Probe>& c) {
  c.field("target", &Probe::target).field("partner", &Probe::partner).field("counter", &Probe::counter);
  c.method("Bump", &Probe::Bump).method("Add", &Probe::Add).method("Say", &Probe::Say);
  c.method("SetNumber", &Probe::SetNumber);
}

void Probe::note(const char* what) {
  if (sink) sink->push_back(object().name() + "." + what);
}

std::shared_ptr<Registry> makeTestRegistry() {
  auto r = std::make_shared<Registry>();
  registerEngineComponents(*r);
  r->add<Probe>("Probe");
  return r;
}

TestEngine::TestEngine(EngineServices services) {
  if (!services.registry) services.registry = makeTestRegistry();
  services.strictNames = true;
  if (!services.seed) services.seed = 1;
  Probe::sink = &calls;
  engine = std::make_unique<Engine>(std::move(services));
}

TestEngine::~TestEngine() {
  // The engine goes first, so hooks that run while it is torn down still have a list to write to.
  engine.reset();
  Probe::sink = nullptr;
}

void TestEngine::run(double seconds, float frame) {
  // The small slack keeps rounding in the summed time from adding a frame: 0.05 s gives three
  // frames of 1/60 s.
  for (double t = 0; t < seconds - 1e-9; t += frame) engine->frame(frame);
}

std::vector<std::string> TestEngine::callsWith(const std::string& part) const {
  std::vector<std::string> out;
  for (const auto& c : calls)
    if (c.find(part) != std::string::npos) out.push_back(c);
  return out;
}

size_t TestEngine::count(const std::string& call) const {
  size_t n = 0;
  for (const auto& c : calls) n += c == call;
  return n;
}

}  // namespace pimble::testing
