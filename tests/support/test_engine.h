#pragma once
// A small engine for tests: the engine's own components plus probe components that record
// every lifecycle call, so a test can read back exactly what happened and in which order.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace pimble::testing {

// Records each call as "<object>.<hook>" into a shared list.
class Probe : public Component {
 public:
  static void describe(ClassBuilder<Probe>& c);
  static inline thread_local std::vector<std::string>* sink = nullptr;

  Handle<Object> target;                 // a reference field for clone tests
  Handle<Probe> partner;                 // a component reference field
  int counter = 0;                       // bumped by the "Bump" method
  std::string lastText;
  float lastNumber = 0;

  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDestroy() override { note("destroy"); }
  void onPointerDown() override { note("down"); }
  void onPointerUp() override { note("up"); }
  void onPointerClick() override { note("click"); }
  void onTriggerEnter2D(Collider2D&) override { note("enter"); }
  void onTriggerStay2D(Collider2D&) override { note("stay"); }
  void onTriggerExit2D(Collider2D&) override { note("exit"); }

  void Bump() { ++counter; note("Bump"); }
  void Add(int n) { counter += n; }
  void Say(const std::string& text) { lastText = text; }
  void SetNumber(float v) { lastNumber = v; }

 private:
  void note(const char* what);
};

std::shared_ptr<Registry> makeTestRegistry();

struct TestEngine {
  std::vector<std::string> calls;
  std::unique_ptr<Engine> engine;

  explicit TestEngine(EngineServices services = {});
  ~TestEngine();
  Engine* operator->() { return engine.get(); }
  Engine& operator*() { return *engine; }
  // Runs frames of 1/60 s until `seconds` of real time have passed.
  void run(double seconds, float frame = 1.f / 60);
  // Calls recorded so far that contain `part`, in order.
  std::vector<std::string> callsWith(const std::string& part) const;
  // How many times exactly this call was recorded.
  size_t count(const std::string& call) const;
  void clearCalls() { calls.clear(); }
};

}  // namespace pimble::testing
