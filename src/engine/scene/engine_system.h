#pragma once
// The systems an engine runs beside its scene tree (physics, tweens, animation, sound, the
// pointer, the grown-up gate). They live in the modules above the scene and are made by the
// registry's engine setup (Registry::setEngineSetup), so the scene knows them only through
// this interface: each phase of the frame calls every system in the order the setup gave.
#include <memory>
#include <vector>

namespace pimble {

class Animation;
class AudioSystem;
class ParentalGate;
class Physics2D;
class TweenEngine;
class UrlGate;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After the frame's input is taken and before any component runs (real seconds).
  virtual void beforeComponents(float realSeconds) {}
  // One fixed physics step; a frame has as many as its game time owes.
  virtual void fixedStep() {}
  // After the physics steps: presses and releases reach the components under the finger.
  virtual void takePointer() {}
  // After the components' updates and the deferred calls (real seconds; game time is the
  // engine's, read at the call, so a pause that begins halfway holds the rest still).
  virtual void afterComponents(float realSeconds) {}
  // A full-screen ad came in front of the game (true) or went (false).
  virtual void coveredByAd(bool covered) {}
  // The old scene went and the new one is about to arrive.
  virtual void sceneChanging() {}
};

// What the engine setup hands the engine: the systems it owns, in frame order, and the ones
// game code reaches by type through the engine's accessors.
struct EngineSystems {
  std::vector<std::unique_ptr<EngineSystem>> owned;
  Physics2D* physics = nullptr;
  TweenEngine* tweens = nullptr;
  Animation* animation = nullptr;
  AudioSystem* audio = nullptr;
  ParentalGate* gate = nullptr;
  UrlGate* urlGate = nullptr;
};

}  // namespace pimble
