/*
 * Gives each test a fresh Engine whose scenes and assets both come from the fixture directory, and
 * whose registry knows the engine's components plus the two defined here. SetUp hands the shared
 * registry, scene source and asset library to the engine, and TearDown lets go of them in the
 * reverse sense, assets first and then the engine. In between, tests reach scene objects by path
 * and the bubble template by name.
 */
#pragma once
// The scene-data fixture (tests/data/scenes_fixture) and an engine that loads from it, with a
// component that has one field of every kind scene data can set.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "engine/setup/engine_components.h"
#include "engine/scene/registry.h"
#include "engine/assets/scene_loader.h"
#include "engine/render/sprite.h"

namespace pimble {
namespace {

enum class Mood { Calm, Happy, Cross };

// One field of every kind scene data can set.
class Everything : public Component {
 public:
  static constexpr const char* kClassName = "Everything";
  // Ties the names used in data to the members. A new member has to be listed here as well to
  // become part of the described class; awoken is left out because awake() sets it. onDone is
  // declared as a message, with a function that returns the component's own object.
  static void describe(ClassBuilder<Everything>& c) {
    c.field("flag", &Everything::flag)
        .field("count", &Everything::count)
        .field("speed", &Everything::speed)
        .field("label", &Everything::label)
        .field("mood", &Everything::mood)
        .field("offset", &Everything::offset)
        .field("spot", &Everything::spot)
        .field("tint", &Everything::tint)
        .field("target", &Everything::target)
        .field("partner", &Everything::partner)
        .field("renderer", &Everything::renderer)
        .field("picture", &Everything::picture)
        .field("sound", &Everything::sound)
        .field("controller", &Everything::controller)
        .field("numbers", &Everything::numbers)
        .field("targets", &Everything::targets)
        .field("frames", &Everything::frames)
        .field("spawn", &Everything::spawn)
        .message("onDone", &Everything::onDone, [](const Everything& e) { return &e.object(); });
  }
  void awake() override { awoken = true; }

  bool flag = false;
  int count = 0;
  float speed = 0;
  // Not empty, so that a label set to empty text can be told from one left alone.
  std::string label = "unset";
  Mood mood = Mood::Calm;
  Vec2 offset;
  Vec3 spot;
  Color tint;
  Handle<Object> target;
  Handle<Everything> partner;
  Handle<SpriteRenderer> renderer;
  std::shared_ptr<Sprite> picture;
  std::shared_ptr<AudioClip> sound;
  std::shared_ptr<AnimatorController> controller;
  std::vector<int> numbers;
  std::vector<Handle<Object>> targets;
  std::vector<std::shared_ptr<Sprite>> frames;
  Handle<Object> spawn;
  std::string onDone;
  bool awoken = false;
};

// The methods do nothing; the class is there so that the names Done and Wiggle lead to a real
// method.
class Receiver : public Component {
 public:
  static void describe(ClassBuilder<Receiver>& c) { c.method("Done", &Receiver::Done).method("Wiggle", &Receiver::Wiggle); }
  void Done() {}
  void Wiggle() {}
};

const std::string kFixture = std::string(PIMBLE_TEST_DATA_DIR) + "/scenes_fixture";

std::shared_ptr<Registry> fixtureRegistry() {
  auto r = std::make_shared<Registry>();
  registerEngineComponents(*r);
  r->add<Everything>("Everything");
  r->add<Receiver>("Receiver");
  return r;
}

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineServices s;
    s.registry = registry;
    s.scenes = scenes;
    s.assets = assets;
    s.strictNames = true;
    s.seed = 1;
    engine = std::make_unique<Engine>(std::move(s));
  }
  void TearDown() override {
    // Needs a living engine to refer to, so it comes before the reset.
    assets->releaseEngine(*engine);
    engine.reset();
  }
  // For "Room/Table/Cup" the root is "Room" and "Table/Cup" is looked up below it. A path without
  // a slash names the root itself. If two roots share the name, the later one wins. A missing
  // object throws, so the reference returned is valid.
  Object& at(const std::string& path) {
    Object* root = nullptr;
    const std::string first = path.substr(0, path.find('/'));
    for (const auto& r : engine->roots())
      if (r->name() == first) root = r.get();
    Object* o = root && first != path ? root->findChild(path.substr(first.size() + 1)) : root;
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // The error text is dropped; a caller has just the returned pointer to judge by.
  Object* bubbleTemplate() {
    std::string error;
    return assets->templateObject(*engine, "Bubble", error);
  }

  std::shared_ptr<Registry> registry = fixtureRegistry();
  // Must stay declared before scenes, whose initializer uses it: members are built in the order of
  // declaration.
  std::shared_ptr<AssetLibrary> assets = std::make_shared<AssetLibrary>(kFixture);
  std::shared_ptr<DataSceneSource> scenes = std::make_shared<DataSceneSource>(kFixture, assets);
  std::unique_ptr<Engine> engine;
};

}  // namespace
}  // namespace pimble
