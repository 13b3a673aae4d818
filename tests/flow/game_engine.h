#pragma once
// A test engine with every game component, scripted ads (loading after a chosen delay, or
// never), a device or preview flag, the two ad-unit settings, and helpers to read back which
// scenes were asked for. No scene data: a scene the game asks for is logged as not found,
// which is exactly what the tests read.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/game_setup.h"
#include "engine/audio/audio.h"
#include "engine/core/build_settings.h"
#include "engine/core/clock.h"
#include "engine/services/device_services.h"
#include "engine/storage/preferences.h"
#include "engine/services/scripted_ads.h"
#include "engine/render/software_renderer.h"
#include "support/test_engine.h"

namespace pimble::testing {

struct GameEngineOptions {
  bool device = true;
  std::optional<double> adLoadSeconds;  // empty: full-screen ads never load
  uint64_t seed = 7;
  std::optional<std::tm> clockAt;  // empty: the system clock
  bool draws = false;              // cameras draw with the engine's software renderer
};

struct GameEngine {
  RecordingDevice* device = nullptr;  // before `t`: set while `t` is built
  TestEngine t;

  explicit GameEngine(GameEngineOptions o = {}) : t(services(o)) {
    t->setAds(std::make_unique<ScriptedAds>(t.engine->journal(), o.adLoadSeconds, [this] { return t->time().time; }));
  }

  Engine& e() { return *t; }
  Object& make(const std::string& name, Object* parent = nullptr) { return t->createObject(name, parent); }
  void run(double seconds) { t.run(seconds); }
  void frame() { t->frame(1.f / 60); }
  void setPref(const std::string& key, int value) { t->prefs().setInt(key, value); }
  int pref(const std::string& key) { return t->prefs().getInt(key); }

  // Scenes asked for so far, in order (none of them exists here).
  std::vector<std::string> requestedScenes() const {
    static const std::string prefix = "scene not found: ";
    std::vector<std::string> out;
    for (const auto& line : t.engine->journal().log)
      if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    return out;
  }
  std::string lastRequestedScene() const {
    auto all = requestedScenes();
    return all.empty() ? "" : all.back();
  }
  bool logged(const std::string& line) const {
    for (const auto& l : t.engine->journal().log)
      if (l == line) return true;
    return false;
  }
  // Ad calls of the journal ("banner.hide", "interstitial.show", ...) without their times.
  std::vector<std::string> adCalls() const {
    std::vector<std::string> out;
    for (const auto& a : t.engine->journal().ads) out.push_back(a.text);
    return out;
  }
  size_t adCallCount(const std::string& call) const {
    size_t n = 0;
    for (const auto& a : t.engine->journal().ads) n += a.text == call;
    return n;
  }
  // Clips started so far.
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (const auto& s : t.engine->journal().sounds) out.push_back(s.clip);
    return out;
  }

  static std::shared_ptr<AudioClip> clip(const std::string& name, float length = 1) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    return c;
  }
  // A player on its own object, ready to be a field of a game component.
  AudioSource& player(const std::string& name, Object* parent = nullptr, std::shared_ptr<AudioClip> c = nullptr) {
    auto& source = make(name, parent).addComponent<AudioSource>();
    source.clip = std::move(c);
    return source;
  }

 private:
  EngineServices services(const GameEngineOptions& o) {
    EngineServices s;
    auto registry = makeGameRegistry();
    registry->add<Probe>("Probe");
    s.registry = registry;
    auto d = std::make_unique<RecordingDevice>(o.device);
    device = d.get();
    s.device = std::move(d);
    auto settings = std::make_shared<BuildSettings>();
    settings->set("bannerAdUnit", "unit/banner");
    settings->set("interstitialAdUnit", "unit/full");
    s.settings = settings;
    s.seed = o.seed;
    if (o.draws) s.renderer = std::make_unique<SoftwareRenderer>();
    if (o.clockAt) s.clock = std::make_unique<FixedClock>(*o.clockAt);
    return s;
  }
};

}  // namespace pimble::testing
