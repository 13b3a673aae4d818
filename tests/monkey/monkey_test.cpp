// A monkey over every scene of the game: seeded random taps, drags of the tools, rubs, back keys
// and calls of the named methods of whatever is in the scene, alone and mixed into the committed
// playthroughs, in the game's engine with the game's data and no network. After the noise and a
// few quiet seconds a run fails on a non-finite position anywhere in the dump, a tool left
// outside the frame, or a frame slower than 700 ms (but for those that load a scene, and less
// the pictures a frame rasterises); a crash or a sanitizer report ends the test program by
// itself. PIMBLE_MONKEY_RUNS sets the runs per scene (scripts/monkey.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/dump.h"
#include "app/runner/game_setup.h"
#include "app/runner/input_player.h"
#include "app/runner/input_script.h"
#include "device/sdl/svg_decoder.h"
#include "engine/assets/asset_library.h"
#include "engine/core/build_settings.h"
#include "engine/render/camera.h"
#include "engine/services/device_services.h"
#include "engine/scene/engine.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/physics/physics2d.h"
#include "engine/storage/preferences.h"
#include "engine/scene/registry.h"
#include "engine/render/software_renderer.h"
#include "engine/media/texture.h"
#include "support/game_data_services.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Plays a scene with random input and judges what is left. A Monkey takes a Plan, builds its own
// engine and steps it at a fixed rate: in each pass it may choose an action, feeds the input
// players, runs one frame and times it. When noise and quiet time are over it checks the dump and
// the tools and returns a Report, which expectClean turns into test results. Two suites supply the
// plans: one per scene file with pure noise, and one per recorded playthrough with sparser noise
// on top.
constexpr double kSlowFrameMs = 700;
// Game time moves by this much per frame however long the frame really takes, so a slow machine
// sees the same game. Real time is used just for the slow-frame measure.
constexpr float kFrame = 1.f / 60;
constexpr double kQuietSeconds = 4;  // after the noise, for tools to settle where they belong

using SteadyClock = std::chrono::steady_clock;

// Time spent rasterising pictures, on whichever thread did it. A picture is rasterised the
// first time anything reads it (a photo reads every picture it shows), so any frame may pay
// for some; like a scene's load, that is the scene build benchmark's to time, not the monkey's.
struct PictureMaking {
  std::function<SteadyClock::time_point()> now = SteadyClock::now;
  std::atomic<int64_t> nanoseconds{0};
};

// `later`, a picture still to be made, as one whose making adds to `making`.
std::shared_ptr<Texture> timedMaking(std::shared_ptr<Texture> later, std::shared_ptr<PictureMaking> making) {
  const int width = later->width(), height = later->height();
  return std::make_shared<Texture>(width, height, [later = std::move(later), making = std::move(making)] {
    const SteadyClock::time_point start = making->now();
    std::vector<Rgba> pixels = later->pixels();
    making->nanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(making->now() - start).count();
    return pixels;
  });
}

// Milliseconds `step` took, less the pictures it made.
double gameMilliseconds(PictureMaking& making, const std::function<void()>& step) {
  const SteadyClock::time_point start = making.now();
  const int64_t madeBefore = making.nanoseconds;
  step();
  const double all = std::chrono::duration<double, std::milli>(making.now() - start).count();
  return all - double(making.nanoseconds - madeBefore) / 1e6;
}

std::shared_ptr<PictureMaking> monkeyPictureMaking() {
  static const auto making = std::make_shared<PictureMaking>();
  return making;
}

// The game's pictures as a headless run decodes them, made when first read, with the making
// timed; one library for the whole program, so each is made once however many runs there are.
std::shared_ptr<AssetLibrary> monkeyAssets() {
  static const std::shared_ptr<AssetLibrary> assets = [] {
    auto library = std::make_shared<AssetLibrary>(PIMBLE_GAME_DATA_DIR);
    library->setImageDecoder("svg", [making = monkeyPictureMaking()](const std::string& file, float pixelsPerUnit) {
      std::string ignored;  // the library reports its own error for a null result
      std::shared_ptr<Texture> later = svgPictureLater(file, pixelsPerUnit, ignored);
      return later ? timedMaking(std::move(later), making) : nullptr;
    });
    return library;
  }();
  return assets;
}

struct Plan {
  std::string scene;
  uint64_t seed = 1;
  double seconds = 20;             // of noise, or as long as the script, whichever is longer
  double actionsPerSecond = 2;
  double callShare = 0.15;         // of the actions, named-method calls
  std::vector<InputEvent> script;  // a playthrough to mix the noise into
};

struct Report {
  std::vector<std::string> faults;
  double slowestFrameMs = 0;
  std::string slowestFrame;
  double picturesMs = 0;  // rasterising, left out of the frames
  int calls = 0, gestures = 0, frames = 0;
  std::string scenes;  // those the run passed through
};

std::string describe(const Plan& plan) {
  return plan.scene + " seed " + std::to_string(plan.seed);
}

// The game's engine as the headless runner builds it, with preferences in memory.
std::unique_ptr<Engine> makeGame() {
  EngineServices s = testing::gameDataServices(monkeyAssets());
  s.settings = std::make_shared<const BuildSettings>(readBuildSettings(RunOptions{}, PIMBLE_GAME_DATA_DIR));
  s.preferences = std::make_unique<MemoryPreferences>();
  auto http = std::make_unique<HttpClient>();
  http->setOffline(true);
  s.http = std::move(http);
  s.device = std::make_unique<RecordingDevice>(true);
  s.renderer = std::make_unique<SoftwareRenderer>();
  auto engine = std::make_unique<Engine>(std::move(s));
  engine->setScreenSize(600, 1000);
  return engine;
}

bool isTool(const Object& o) {
  // rfind with position 0 can match nowhere but at the start, which makes this a test for a class
  // name beginning with "Drap".
  for (const auto& c : o.components())
    if (c->className().rfind("Drap", 0) == 0) return true;
  return false;
}

// Gives the first enabled collider, or null. An object whose colliders are all disabled does not
// count as a target for touches.
Collider2D* colliderOf(const Object& o) {
  for (const auto& c : o.components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->enabled()) return collider;
  return nullptr;
}

class Monkey {
 public:
  explicit Monkey(const Plan& plan) : plan_(plan), random_(plan.seed) {}

  Report play() {
    engine_ = makeGame();
    engine_->loadSceneNow(plan_.scene);
    if (engine_->sceneName() != plan_.scene) {
      report_.faults.push_back("the scene did not load");
      return report_;
    }
    players_.push_back(std::make_unique<InputPlayer>(plan_.script));
    double scriptEnd = 0;
    for (const InputEvent& e : plan_.script) scriptEnd = std::max(scriptEnd, e.at + e.duration);
    const double noiseEnd = std::max(plan_.seconds, scriptEnd + 1);
    const double end = noiseEnd + kQuietSeconds;
    double nextAction = gap();
    const int64_t madeBefore = monkeyPictureMaking()->nanoseconds;
    for (double now = 0; now < end; now += kFrame) {
      if (now < noiseEnd && now >= nextAction) {
        act(now);
        nextAction = now + gap();
      }
      for (auto& player : players_) player->feed(*engine_, now);
      std::erase_if(players_, [](const auto& p) { return p->finished(); });
      const size_t scenesBefore = engine_->journal().scenes.size();
      const double ms = gameMilliseconds(*monkeyPictureMaking(), [&] { engine_->frame(kFrame); });
      ++frames_;
      // A frame that loads a scene draws its art for the first time: the scene build benchmark
      // times that, not the monkey.
      const bool loadedAScene = engine_->journal().scenes.size() != scenesBefore;
      if (!loadedAScene && ms > report_.slowestFrameMs) {
        report_.slowestFrameMs = ms;
        report_.slowestFrame = "at " + std::to_string(now) + " s in " + engine_->sceneName();
      }
    }
    report_.picturesMs = double(monkeyPictureMaking()->nanoseconds - madeBefore) / 1e6;
    if (report_.slowestFrameMs > kSlowFrameMs)
      report_.faults.push_back("a frame took " + std::to_string(int(report_.slowestFrameMs)) + " ms, " + report_.slowestFrame);
    checkDump();
    checkTools();
    for (const auto& entered : engine_->journal().scenes) report_.scenes += entered.scene + " ";
    report_.frames = frames_;
    return report_;
  }

 private:
  // Exponential gaps make actions arrive irregularly, at the planned rate on average: 0.5 s apart
  // at 2 per second, about 3.3 s apart at 0.3.
  double gap() { return std::exponential_distribution<double>(plan_.actionsPerSecond)(random_); }
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
  template <class T>
  const T& pick(const std::vector<T>& from) {
    // The list must not be empty: size() - 1 would wrap round to the largest size_t. Callers test
    // for that first or pass a fixed list. The result is a reference into the list, so it must be
    // used or copied while the list lives.
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
  }

  Vec2 anywhere() { return {uniform(-3.2f, 3.2f), uniform(-5.2f, 5.2f)}; }  // the frame and a little past it
  // Collected anew for each use, since objects can appear, go or be switched off between frames.
  // The raw pointers are not kept across a frame.
  std::vector<Object*> live(bool (*wanted)(const Object&)) {
    std::vector<Object*> found;
    for (Object* o : engine_->allObjects())
      if (o->activeInHierarchy() && wanted(*o)) found.push_back(o);
    return found;
  }
  Vec2 placeOf(const Object& o) { return {o.position().x, o.position().y}; }

  void gesture(InputEvent e) {
    // Stamped with the time of the current pass, so the event is due as soon as the new player is
    // fed.
    e.at = now_;
    ++report_.gestures;
    players_.push_back(std::make_unique<InputPlayer>(std::vector<InputEvent>{e}));
  }

  void act(double now) {
    now_ = now;
    const std::vector<Object*> tools = live(isTool);
    const std::vector<Object*> targets = live([](const Object& o) { return colliderOf(o) != nullptr; });
    // One draw selects the action by bands. With callShare at 0.15: below 0.15 a method call, to
    // 0.20 the back key, to 0.45 a tool drag, to 0.6 a rub, to 0.8 a tap on a target, and the rest
    // is a tap or drag anywhere. A band with nothing to act on falls through: a roll of 0.3
    // without tools becomes a rub if there are targets, else a free gesture.
    const double roll = uniform(0, 1);
    InputEvent e{};
    if (roll < plan_.callShare) {
      callSomething();
    } else if (roll < plan_.callShare + 0.05) {
      e.kind = InputEvent::Kind::Back;
      gesture(e);
    } else if (roll < 0.45 && !tools.empty()) {
      // A tool dragged somewhere, or onto something that answers touches.
      e.kind = InputEvent::Kind::Drag;
      e.from = placeOf(*pick(tools));
      // Six drags in ten end on a target when there is one. The others end at a random point.
      e.to = !targets.empty() && uniform(0, 1) < 0.6 ? placeOf(*pick(targets)) : anywhere();
      e.duration = uniform(0.1f, 2.f);
      gesture(e);
    } else if (roll < 0.6 && !targets.empty()) {
      e.kind = InputEvent::Kind::Rub;
      e.from = placeOf(*pick(targets));
      e.radius = uniform(0.1f, 1.f);
      e.duration = uniform(0.3f, 3.f);
      gesture(e);
    } else if (roll < 0.8 && !targets.empty()) {
      e.kind = InputEvent::Kind::Tap;
      e.from = placeOf(*pick(targets));
      gesture(e);
    } else {
      e.kind = uniform(0, 1) < 0.7 ? InputEvent::Kind::Tap : InputEvent::Kind::Drag;
      e.from = anywhere();
      e.to = anywhere();
      e.duration = uniform(0.05f, 1.f);
      gesture(e);
    }
  }

  Arg randomArg(ArgKind kind) {
    switch (kind) {
      // The lists mix ordinary values with negative, huge and limit values. Each pick refers into
      // a temporary list, which lives until the return value has been made from it.
      case ArgKind::Int: return pick(std::vector<int>{-1, 0, 1, 2, 3, 5, 9, 100, INT_MAX, INT_MIN});
      case ArgKind::Float: return pick(std::vector<float>{0.f, 0.5f, 1.f, -1.f, 3.f, 1e6f, -1e6f});
      case ArgKind::Bool: return uniform(0, 1) < 0.5f;
      case ArgKind::Text: return pick(std::vector<std::string>{"", "x", "Home", "Play1", "LevelUnlocked", "\xff"});
      case ArgKind::None: break;
    }
    return {};
  }

  // Lists every method of every component on active objects and picks evenly among methods, so a
  // component with ten of them is called ten times as often as one with a single method. Methods
  // are found through the registry by class name, and a component without an entry there is
  // skipped.
  void callSomething() {
    std::vector<std::pair<Handle<Component>, const MethodInfo*>> methods;
    for (Object* o : engine_->allObjects()) {
      if (!o->activeInHierarchy()) continue;
      for (const auto& c : o->components())
        if (const ClassInfo* info = engine_->registry().find(c->className()))
          for (const MethodInfo& m : info->methods) methods.emplace_back(Handle<Component>(c.get()), &m);
    }
    if (methods.empty()) return;
    auto [target, method] = pick(methods);
    // The handle is tested before it is dereferenced, and a call is counted once it is really
    // about to be made.
    if (!target) return;
    ++report_.calls;
    engine_->callMethod(*target, method->name, randomArg(method->arg));
  }

  void checkDump() {
    const json dump = dumpGame(*engine_);
    std::vector<std::string> where;
    // A std::function rather than a plain lambda, because it calls itself by name through the
    // captured reference.
    std::function<void(const json&, const std::string&)> scan = [&](const json& j, const std::string& at) {
      if (j.is_number_float() && !std::isfinite(j.get<double>())) where.push_back(at);
      if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) scan(it.value(), at + "/" + it.key());
      if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) {
          // An array element that has a "path" is labelled with it, others with their index, so a
          // fault names the object instead of a position in a list.
          const std::string label = j[i].is_object() && j[i].contains("path") ? j[i]["path"].dump() : std::to_string(i);
          scan(j[i], at + "/" + label);
        }
    };
    scan(dump, "");
    // At most five are reported, since one bad value can spread to many others and bury the
    // message.
    for (size_t i = 0; i < where.size() && i < 5; ++i) report_.faults.push_back("non-finite value at " + where[i]);
  }

  void checkTools() {
    Camera* camera = mainCamera(*engine_);
    if (!camera) return;
    const Vec3 centre = camera->object().position();
    const float halfHeight = camera->orthographicSize, halfWidth = halfHeight * 0.6f;
    for (Object* tool : live(isTool)) {
      const Vec3 p = tool->position();
      if (std::fabs(p.x - centre.x) > halfWidth || std::fabs(p.y - centre.y) > halfHeight)
        report_.faults.push_back("tool " + tool->path() + " ended outside the frame at (" + std::to_string(p.x) + ", " +
                                 std::to_string(p.y) + ")");
    }
  }

  Plan plan_;
  // The one source of chance for the whole run. An extra draw anywhere shifts all later ones, so
  // the same seed then plays a different run.
  std::mt19937_64 random_;
  std::unique_ptr<Engine> engine_;
  std::vector<std::unique_ptr<InputPlayer>> players_;
  double now_ = 0;
  int frames_ = 0;
  Report report_;
};

std::vector<std::string> scenesOnDisk() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(PIMBLE_GAME_DATA_DIR) / "scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // Directory order is unspecified, so sorting keeps the order of the tests stable.
  std::sort(names.begin(), names.end());
  return names;
}

int runsPerScene() {
  const char* wanted = std::getenv("PIMBLE_MONKEY_RUNS");
  // atoi gives 0 for text that is no number, so an unset, unreadable, zero or negative setting
  // falls back to 2 runs.
  const int n = wanted ? std::atoi(wanted) : 0;
  return n > 0 ? n : 2;
}

void expectClean(const Plan& plan, const Report& report) {
  std::ostringstream faults;
  for (const auto& f : report.faults) faults << "\n  " << f;
  EXPECT_TRUE(report.faults.empty()) << describe(plan) << ":" << faults.str();
  std::cout << describe(plan) << ": " << report.frames << " frames, " << report.gestures << " gestures, " << report.calls
            << " calls, slowest frame " << int(report.slowestFrameMs) << " ms " << report.slowestFrame << " (besides "
            << int(report.picturesMs) << " ms of rasterising); scenes " << report.scenes << "\n";
}

// The fault a frame limit that counted rasterising found in a photo's frame: the picture's
// making, however long, is none of the frame's time.
TEST(MonkeyClock, AFrameLeavesOutThePicturesItMakes) {
  auto making = std::make_shared<PictureMaking>();
  SteadyClock::time_point clock{};
  making->now = [&clock] { return clock; };
  const auto picture = timedMaking(std::make_shared<Texture>(1, 1, [&clock] {
                                     clock += std::chrono::seconds(2);
                                     return std::vector<Rgba>(1, Rgba{1, 2, 3, 255});
                                   }),
                                   making);
  const double ms = gameMilliseconds(*making, [&] {
    clock += std::chrono::milliseconds(5);
    EXPECT_EQ(picture->getPixel(0, 0), (Rgba{1, 2, 3, 255}));
  });
  EXPECT_DOUBLE_EQ(ms, 5);
  EXPECT_DOUBLE_EQ(gameMilliseconds(*making, [&] { picture->getPixel(0, 0); }), 0) << "made once";
}

class SceneMonkey : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneMonkey, RandomPlayLeavesEverythingFiniteInTheFrameAndOnTime) {
  const int runs = runsPerScene();
  for (int run = 0; run < runs; ++run) {
    Plan plan;
    plan.scene = GetParam();
    // Run 0 uses the hash of the name and run 1 that plus 7919, so the runs of a scene differ from
    // each other.
    plan.seed = std::hash<std::string>()(plan.scene) + uint64_t(run) * 7919;  // the same runs every time
    expectClean(plan, Monkey(plan).play());
  }
}

// The scene name becomes part of the test name unchanged. GoogleTest accepts letters, digits and
// underscores there, so scene files have to keep to those.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneMonkey, ::testing::ValuesIn(scenesOnDisk()),
                         [](const auto& info) { return info.param; });

// ---- Playthroughs with noise -------------------------------------------------------------

struct Playthrough {
  std::string scene;
  fs::path script;
};
// GoogleTest finds this through the parameter's namespace and prints the file name where it would
// otherwise show raw bytes.
void PrintTo(const Playthrough& p, std::ostream* os) { *os << p.script.filename().string(); }

std::vector<Playthrough> playthroughs() {
  std::vector<Playthrough> found;
  const fs::path tests = fs::path(PIMBLE_TEST_DATA_DIR).parent_path();
  // A walkthrough is named after its scene; any other starts where the game starts.
  std::string error;
  const std::string startScene = readProjectSettings(PIMBLE_GAME_DATA_DIR, error).startScene;
  for (const auto& entry : fs::directory_iterator(tests / "walkthrough")) {
    if (entry.path().extension() != ".input") continue;
    const std::string stem = entry.path().stem().string();
    // A script whose stem matches a scene file begins in that scene, and any other begins in the
    // project's start scene.
    const bool isScene = fs::exists(fs::path(PIMBLE_GAME_DATA_DIR) / "scenes" / (stem + ".json"));
    found.push_back({isScene ? stem : startScene, entry.path()});
  }
  // Level 1 is played from the level map on.
  found.push_back({"SelectLevel", tests / "tool_actions" / "play1_level1_to_level2.input"});
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.script < b.script; });
  return found;
}

class NoisyPlaythrough : public ::testing::TestWithParam<Playthrough> {};

TEST_P(NoisyPlaythrough, StaysFiniteInTheFrameAndOnTime) {
  std::ifstream in(GetParam().script);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto script = parseInputScript(text.str(), GetParam().script.string(), error);
  // Stops here if the script cannot be parsed, because the loop below dereferences it.
  ASSERT_TRUE(script) << error;
  const int runs = runsPerScene();
  for (int run = 0; run < runs; ++run) {
    Plan plan;
    plan.scene = GetParam().scene;
    plan.seed = std::hash<std::string>()(GetParam().script.filename().string()) + uint64_t(run) * 7919;
    plan.script = *script;
    // Leaves the length to the script: noise ends one second after its last event.
    plan.seconds = 0;
    plan.actionsPerSecond = 0.3;  // now and then, so the playthrough still reaches deep states
    // No roll is below 0, so methods are never called here. The back key takes the rolls under
    // 0.05 and tool drags those from there to 0.45.
    plan.callShare = 0;
    expectClean(plan, Monkey(plan).play());
  }
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, NoisyPlaythrough, ::testing::ValuesIn(playthroughs()),
                         [](const auto& info) {
                           std::string name = info.param.script.stem().string();
                           // Turns "a-b" into "a_b". Test names must be unique, so two scripts may
                           // not differ in punctuation alone.
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace pimble
