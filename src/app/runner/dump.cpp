/*
 * Builds the two reports on a finished run from the engine's state: dumpGame collects the scene,
 * clock, preferences, objects and journal into one JSON value, and summariseGame returns three
 * lines of text. Neither writes anything out; the headless runner does that, after its last frame
 * and after flushing the preferences. Keys come out in alphabetical order, since nlohmann's json
 * keeps its objects sorted, so the order of the assignments does not show in the dump.
 */
#include "app/runner/dump.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/utf8_text.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/storage/preferences.h"
#include "engine/scene/registry.h"
#include "engine/render/sprite.h"

namespace pimble {
namespace {

using nlohmann::json;

json vec(Vec3 v) { return json::array({v.x, v.y, v.z}); }

json dumpObject(const Object& o) {
  json j;
  j["path"] = o.path();
  j["name"] = o.name();
  j["tag"] = o.tag();
  j["active"] = o.activeSelf();
  j["activeInHierarchy"] = o.activeInHierarchy();
  j["position"] = vec(o.position());
  j["localScale"] = vec(o.localScale());
  const SpriteRenderer* r = o.getComponent<SpriteRenderer>();
  // Null here means either no SpriteRenderer or one without a sprite; spriteEnabled tells them
  // apart, being null only in the first case.
  j["sprite"] = r && r->sprite ? json(r->sprite->name) : json(nullptr);
  j["spriteEnabled"] = r ? json(r->enabled()) : json(nullptr);
  j["color"] = r ? json::array({r->color.r, r->color.g, r->color.b, r->color.a}) : json(nullptr);
  j["sortingOrder"] = r ? json(r->sortingOrder) : json(nullptr);
  const Collider2D* c = o.getComponent<Collider2D>();
  j["colliderEnabled"] = c ? json(c->enabled()) : json(nullptr);
  const Animator* a = o.getComponent<Animator>();
  j["animatorEnabled"] = a ? json(a->enabled()) : json(nullptr);
  j["animatorState"] = a ? json(a->getInteger("state")) : json(nullptr);
  json components = json::array();
  for (const auto& comp : o.components()) components.push_back(comp->className());
  j["components"] = components;
  return j;
}

// `key` names the field that holds the text, so one shape serves several lists: an ad entry has
// "time" and "call", an address "time" and "url".
json entries(const std::vector<Journal::Entry>& list, const char* key) {
  json out = json::array();
  for (const auto& e : list) out.push_back({{"time", e.time}, {key, e.text}});
  return out;
}

}  // namespace

json dumpGame(Engine& engine) {
  json d;
  d["scene"] = engine.sceneName();
  d["time"] = engine.time().time;
  d["timeScale"] = engine.timeScale();
  // Started as an object so that a game without preferences dumps {} and not the null of a default
  // json; the lists below start as arrays for the same reason.
  json prefs = json::object();
  for (const auto& [key, value] : engine.prefs().entries()) prefs[key] = value;
  d["prefs"] = prefs;
  json objects = json::array();
  for (const Object* o : engine.allObjects()) objects.push_back(dumpObject(*o));
  d["objects"] = objects;
  const Journal& journal = engine.journal();
  d["log"] = journal.log;
  json sounds = json::array();
  for (const auto& s : journal.sounds)
    sounds.push_back({{"time", s.time}, {"object", s.object}, {"clip", s.clip}, {"loop", s.loop}});
  d["sounds"] = sounds;
  d["ads"] = entries(journal.ads, "call");
  d["urls"] = entries(journal.urls, "url");
  json gates = json::array();
  for (const auto& g : journal.gates)
    gates.push_back({{"time", g.time}, {"url", g.url}, {"outcome", g.outcome}, {"task", g.task}});
  d["gates"] = gates;
  d["files"] = entries(journal.files, "file");
  json scenes = json::array();
  for (const auto& s : journal.scenes) scenes.push_back({{"scene", s.scene}, {"time", s.time}});
  d["scenes"] = scenes;
  return d;
}

std::string summariseGame(Engine& engine) {
  // Level keys are "UnlockLevel" and the level's number; 1 is unlocked.
  const std::string prefix = "UnlockLevel";
  std::vector<long> levels;
  for (const auto& [key, value] : engine.prefs().entries()) {
    // rfind from position 0 tests only the start of the key. The bare prefix is dropped because
    // strtol would read its empty rest as 0, and a level 0 would be listed.
    if (value != 1 || key.rfind(prefix, 0) != 0 || key.size() == prefix.size()) continue;
    const std::string number = key.substr(prefix.size());
    char* end = nullptr;
    const long level = std::strtol(number.c_str(), &end, 10);
    // The digits must run to the end of the key: "UnlockLevel12" gives 12, while "UnlockLevel3b"
    // stops at the b and is left out.
    if (end && *end == 0) levels.push_back(level);
  }
  // Sorted as numbers, 2 goes before 10; sorted as the text of their keys, 10 would come first.
  std::sort(levels.begin(), levels.end());
  std::string unlocked;
  for (const long level : levels) unlocked += (unlocked.empty() ? "" : ", ") + std::to_string(level);
  char time[32];
  std::snprintf(time, sizeof time, "%.2f", engine.time().time);
  return "scene: " + printableLine(engine.sceneName()) + "\ngame time: " + time + " s\nunlocked levels: " +
         (unlocked.empty() ? "none" : unlocked) + "\n";
}

}  // namespace pimble
