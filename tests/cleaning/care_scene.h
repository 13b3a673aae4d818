#pragma once
// A small care scene for the step tests: the game's step components registered, a main camera,
// a finger, the scene sound player on "BGScreen", and builders for tools and marks as the scene
// data makes them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound_effect.h"
#include "game/subsystems.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/physics/physics2d.h"
#include "engine/storage/preferences.h"
#include "engine/render/sprite.h"
#include "support/test_assets.h"
#include "support/test_engine.h"

namespace pimble::testing {

inline EngineServices careServices() {
  auto r = makeTestRegistry();
  registerInteractionComponents(*r);
  registerAudioComponents(*r);
  registerCleaningComponents(*r);
  registerToolActionComponents(*r);
  registerFeedingComponents(*r);
  registerPaintingComponents(*r);
  EngineServices s;
  s.registry = r;
  return s;
}

constexpr float kFrame = 1.f / 60;

struct CareScene {
  TestEngine t{careServices()};
  Camera* camera = nullptr;
  SoundEffect* screenSound = nullptr;

  CareScene() {
    Object& cam = t->createObject("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    camera = &cam.addComponent<Camera>();
    Object& screen = t->createObject("BGScreen");
    screen.addComponent<AudioSource>();
    screenSound = &screen.addComponent<SoundEffect>();
    screenSound->audio_DoneAction = {clip("sounds/cheer_1.wav", 0.5f)};
    screenSound->audio_Finish = clip("sounds/fanfare.wav", 1.5f);
  }
  Engine& engine() { return *t; }

  Object& plain(const std::string& name, Vec3 at = {}, Object* parent = nullptr) {
    Object& o = t->createObject(name, parent);
    o.setLocalPosition(at);
    return o;
  }

  // A mark: a sprite at `alpha` with a small trigger box.
  Object& mark(const std::string& name, Vec3 at, float alpha = 1) {
    Object& o = plain(name, at);
    o.addComponent<SpriteRenderer>().color.a = alpha;
    auto& box = o.addComponent<BoxCollider2D>();
    box.size = {0.4f, 0.4f};
    box.isTrigger = true;
    return o;
  }
  static float alpha(const Object& mark) { return mark.getComponent<SpriteRenderer>()->color.a; }

  // An object not yet in the scene; its creation calls run when adopted, after the test has
  // filled in its fields, as the scene loader does.
  std::unique_ptr<Object> draft(const std::string& name, Vec3 at = {}) {
    auto o = std::make_unique<Object>(*t, name);
    o->setLocalPosition(at);
    return o;
  }
  Object& adopt(std::unique_ptr<Object> o, Object* parent = nullptr) { return t->adopt(std::move(o), parent); }

  // A draggable tool as the scene data makes one: a trigger box (off until its turn), a sprite,
  // an audio player, DrapItem with its home where it stands, and ActiveToPlay.
  std::unique_ptr<Object> toolDraft(const std::string& name, Vec3 home, Vec2 size = {1, 1}) {
    auto o = draft(name, home);
    auto& box = o->addComponent<BoxCollider2D>();
    box.size = size;
    box.isTrigger = true;
    box.setEnabled(false);
    o->addComponent<SpriteRenderer>().sortingOrder = 5;
    o->addComponent<AudioSource>();
    auto& drap = o->addComponent<DrapItem>();
    drap.positionDefaultToUse = home;
    drap.layerDrapSub = 10;
    o->addComponent<ActiveToPlay>();
    return o;
  }

  // One physics step now: every touching pair hears of it once.
  void step() { t->physics().step(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  void frame() { t->frame(kFrame); }
  void run(double seconds) { t.run(seconds, kFrame); }
  void pause() { t->setTimeScale(0); }
  // Frames until `done` holds (at most `seconds`); false when it never did.
  bool runUntil(const std::function<bool()>& done, double seconds = 3) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  void resume() { t->setTimeScale(1); }

  // The finger, in world units.
  Vec2 screen(Vec2 world) const { return camera->worldToScreen({world.x, world.y, 0}); }
  void down(Vec2 at) { t->input().queuePointerDown(screen(at)); frame(); }
  void move(Vec2 at) { t->input().queuePointerMove(screen(at)); frame(); }
  void up(Vec2 at) { t->input().queuePointerUp(screen(at)); frame(); }

  // Objects of the scene with this name standing at `at`, such as effect clones.
  int clonesAt(const std::string& name, Vec2 at) const {
    int n = 0;
    for (Object* o : t.engine->allObjects()) n += o->name() == name && o->position().xy() == at;
    return n;
  }

  // Clips started so far, as "object:clip".
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (const auto& s : t.engine->journal().sounds) out.push_back(s.object + ":" + s.clip);
    return out;
  }
  size_t soundCount(const std::string& entry) const {
    size_t n = 0;
    for (const std::string& s : sounds()) n += s == entry;
    return n;
  }
};

inline bool usable(const Object& tool) { return tool.getComponent<Collider2D>()->enabled(); }

}  // namespace pimble::testing
