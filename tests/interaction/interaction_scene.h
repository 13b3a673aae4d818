#pragma once
// A small engine with the interaction components registered, a main camera, a finger and a few
// stand-ins for objects of other subsystems (the music object, the scene sound player), for the
// interaction tests.
#include <memory>
#include <string>
#include <vector>

#include "game/subsystems.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/physics/physics2d.h"
#include "engine/storage/preferences.h"
#include "engine/render/sprite.h"
#include "support/test_assets.h"
#include "support/test_engine.h"

namespace pimble::testing {

// Answers the named messages the interaction components send to other subsystems' objects.
class SoundStandIn : public Component {
 public:
  static void describe(ClassBuilder<SoundStandIn>& c) {
    c.method("PlayAudioClick", &SoundStandIn::PlayAudioClick);
    c.method("PlayAudioFinishScreen", &SoundStandIn::PlayAudioFinishScreen);
  }
  int clicks = 0;
  int finishes = 0;
  void PlayAudioClick() { ++clicks; }
  void PlayAudioFinishScreen() { ++finishes; }
};

inline std::shared_ptr<Registry> makeInteractionRegistry() {
  auto r = makeTestRegistry();
  registerInteractionComponents(*r);
  r->add<SoundStandIn>("SoundStandIn");
  return r;
}

inline EngineServices interactionServices() {
  EngineServices s;
  s.registry = makeInteractionRegistry();
  return s;
}

constexpr float kFrame = 1.f / 60;

struct InteractionScene {
  TestEngine t{interactionServices()};
  Camera* camera = nullptr;

  InteractionScene() {
    Object& cam = t->createObject("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    camera = &cam.addComponent<Camera>();
  }
  Engine& engine() { return *t; }

  // An object not yet in the scene: its creation calls run once it is adopted, after the test
  // has filled in its fields, as the scene loader does.
  std::unique_ptr<Object> draft(const std::string& name, Vec3 at = {}) {
    auto o = std::make_unique<Object>(*t, name);
    o->setLocalPosition(at);
    return o;
  }
  Object& adopt(std::unique_ptr<Object> o, Object* parent = nullptr) { return t->adopt(std::move(o), parent); }
  Object& plain(const std::string& name, bool active = true, Object* parent = nullptr) {
    Object& o = t->createObject(name, parent);
    o.setActive(active);
    return o;
  }

  // The finger, in world units.
  Vec2 screen(Vec2 world) const { return camera->worldToScreen({world.x, world.y, 0}); }
  void down(Vec2 at) { t->input().queuePointerDown(screen(at)); frame(); }
  void move(Vec2 at) { t->input().queuePointerMove(screen(at)); frame(); }
  void up(Vec2 at) { t->input().queuePointerUp(screen(at)); frame(); }
  void tap(Vec2 at) { down(at); up(at); }

  void frame() { t->frame(kFrame); }
  void run(double seconds) { t.run(seconds, kFrame); }
  void pause() { t->setTimeScale(0); }
  void resume() { t->setTimeScale(1); }
  void soundOff() { t->prefs().setInt("IsSound", 1); }

  // Sounds started so far, as "object path:clip".
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (const auto& s : t.engine->journal().sounds) out.push_back(s.object + ":" + s.clip);
    return out;
  }
};

// A care tool as the scene data makes one: box collider (disabled until its turn), sprite with a
// sorting order, audio player, DrapItem with its home where it stands, and ActiveToPlay.
struct Tool {
  Object* object = nullptr;
  DrapItem* drap = nullptr;
  ActiveToPlay* active = nullptr;
  BoxCollider2D* box = nullptr;
  SpriteRenderer* renderer = nullptr;
  Object* help1 = nullptr;
  Object* help2 = nullptr;
  Object* shadow = nullptr;
  Object* effect = nullptr;
  Object* part = nullptr;  // an OJChild
  Vec3 home;

  Vec2 at() const { return object->position().xy(); }
  int order() const { return renderer->sortingOrder; }
  int partOrder() const { return part->getComponent<SpriteRenderer>()->sortingOrder; }
  bool usable() const { return box->enabled(); }
};

struct ToolOptions {
  TypeAction kind = TypeAction::Drap;
  int layerDrapSub = 10;
  bool changeSprite = true;
  bool dragSound = true;
  bool closeEyes = true;
  int order = 5;
};

inline Tool makeTool(InteractionScene& s, const std::string& name, Vec3 home, Object* eyes,
                     ToolOptions options = {}) {
  Tool tool;
  tool.home = home;
  auto o = s.draft(name, home);
  auto hint = [&](const std::string& n, bool active) {
    Object& h = o->addChild(n);
    h.setActive(active);
    return &h;
  };
  tool.help1 = hint("Help1", true);
  tool.help2 = hint("Help2", false);
  tool.shadow = hint("Shadow", true);
  tool.effect = hint("Effect", false);
  tool.part = hint("Cap", true);
  tool.part->addComponent<SpriteRenderer>().sortingOrder = options.order + 1;

  tool.box = &o->addComponent<BoxCollider2D>();
  tool.box->size = {1, 1};
  tool.box->setEnabled(false);
  tool.renderer = &o->addComponent<SpriteRenderer>();
  tool.renderer->sprite = sprite("art/" + name + "_up.png");
  tool.renderer->sortingOrder = options.order;
  o->addComponent<AudioSource>();

  DrapItem& d = o->addComponent<DrapItem>();
  d.typeAction = options.kind;
  d.Help1 = tool.help1;
  d.Help2 = {nullptr, tool.help2};
  d.positionDefaultToUse = home;
  d.layerDrapSub = options.layerDrapSub;
  d.OJChild = {tool.part, nullptr};
  d.Shadow = tool.shadow;
  d.ChangeSpriteOnMouseDown = options.changeSprite;
  d.SpriteRenderChange = tool.renderer;
  d.Sprite_Down = sprite("art/" + name + "_down.png");
  d.BoxSize_Down = {2, 0.5f};
  d.PlaySoundDrap = options.dragSound;
  d.audio_drap = clip("sounds/drag.wav");
  d.effDrapping = tool.effect;
  d.IsCloseEyeWhenDrap = options.closeEyes;
  d.EyeAniamtor = eyes ? eyes->getComponent<Animator>() : nullptr;
  tool.drap = &d;

  tool.active = &o->addComponent<ActiveToPlay>();
  tool.active->audio_active = clip("sounds/ready.wav");
  tool.object = &s.adopt(std::move(o));
  return tool;
}

}  // namespace pimble::testing
