/*
 * Gathers what a run needs from the data folder, the environment and the command line into an
 * EngineServices. A run finds the folder with resolveDataDir and passes it to readProjectSettings,
 * whose error ends the run before an engine is made; makeGameServices then reads the rest.
 * settings.json is read separately for its check, for the build settings and for the grown-up
 * gate. A missing settings.json or texts.json is no error, but a missing project.json is.
 */
#include "app/runner/game_setup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "flow/stored_progress.h"
#include "game/game_components.h"
#include "engine/assets/asset_library.h"
#include "engine/setup/engine_components.h"
#include "engine/core/json_file.h"
#include "engine/scene/field_traits.h"
#include "engine/storage/preferences.h"
#include "engine/scene/registry.h"
#include "engine/assets/scene_loader.h"

#ifndef PIMBLE_DATA_DIR
// Used when the build names no folder. The path is relative, so it is looked up from the directory
// the program is started in.
#define PIMBLE_DATA_DIR "data"
#endif

namespace pimble {

// runDataCheck takes its registry from here too, so the check knows the same component names as
// the running game.
std::shared_ptr<Registry> makeGameRegistry() {
  auto registry = std::make_shared<Registry>();
  registerEngineComponents(*registry);
  registerGameComponents(*registry);
  return registry;
}

namespace {

// What the game reads from settings.json and of which kind; a key it does not know is left to
// whoever does.
const std::pair<const char*, nlohmann::json::value_t> kSettingKinds[] = {
    {"bannerAdUnit", nlohmann::json::value_t::string},    {"interstitialAdUnit", nlohmann::json::value_t::string},
    {"server", nlohmann::json::value_t::string},          {"probeAddress", nlohmann::json::value_t::string},
    {"privacyAddress", nlohmann::json::value_t::string},  {"parentalGate", nlohmann::json::value_t::boolean},
};

// A settings.json that is there must be whole and hold each setting as its kind; none at all
// leaves every setting at its default.
std::string checkSettingsFile(const std::string& dataDir) {
  const std::string file = dataDir + "/settings.json";
  std::error_code ec;
  // With `ec` a failed lookup does not throw; it counts as no file.
  if (!std::filesystem::exists(file, ec)) return {};
  nlohmann::json doc;
  std::string error;
  if (!readJsonFile(file, file, doc, error)) return error;
  if (!doc.is_object()) return file + ": expected an object of settings, got " + jsonTypeName(doc);
  for (const auto& [key, kind] : kSettingKinds) {
    if (!doc.contains(key)) continue;
    const nlohmann::json& value = doc[key];
    // The table holds two kinds, and whatever is not text is checked as true or false; a third
    // kind would need its own test and wording here.
    const bool text = kind == nlohmann::json::value_t::string;
    if (text ? !value.is_string() : !value.is_boolean())
      return file + ": \"" + key + "\": expected " + (text ? "text" : "true or false") + ", got " + jsonTypeName(value);
  }
  return {};
}

}  // namespace

ProjectSettings readProjectSettings(const std::string& dataDir, std::string& error) {
  ProjectSettings s;
  std::error_code ec;
  if (!std::filesystem::is_directory(dataDir, ec)) {
    error = "no game data in " + dataDir + ": no such folder";
    return s;
  }
  const std::string file = dataDir + "/project.json";
  // Opened just to see whether it can be read, so that this case gets its own message ahead of the
  // parser's.
  if (!std::ifstream(file)) {
    error = "no game data in " + dataDir + ": " + file + " cannot be read";
    return s;
  }
  nlohmann::json j;
  if (!readJsonFile(file, file, j, error)) {
    error = "no game data in " + dataDir + ": " + error;
    return s;
  }
  if (!j.is_object()) {
    error = "no game data in " + dataDir + ": " + file + " is not a JSON object";
    return s;
  }
  // Each key is paired with the field it fills. A missing key keeps the default, so without
  // "startScene" the game starts at "Start".
  for (auto [key, scene] : {std::pair{"startScene", &s.startScene}, {"fallbackScene", &s.fallbackScene}}) {
    if (!j.contains(key)) continue;
    if (!j[key].is_string()) {
      error = file + ": \"" + key + "\": expected a scene name, got " + jsonTypeName(j[key]);
      return s;
    }
    *scene = j[key].get<std::string>();
  }
  // Checked last, so with a broken settings.json the scene names are still returned, but `error`
  // is set and the callers stop on it.
  error = checkSettingsFile(dataDir);
  return s;
}

std::string resolveDataDir(const RunOptions& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  // An empty variable counts as unset; taken as it is, it would turn the project's path into
  // "/project.json", at the root.
  if (const char* env = std::getenv("PIMBLETOT_DATA"); env && *env) return env;
  return PIMBLE_DATA_DIR;
}

BuildSettings readBuildSettings(const RunOptions& o, const std::string& dataDir) {
  std::string error;
  BuildSettings settings = BuildSettings::fromFile(dataDir + "/settings.json", error);
  std::string server = o.server;
  // The variable is used only when --server gave nothing. If it is empty too, `server` stays empty
  // and the address from the file is kept.
  if (const char* env = std::getenv("PIMBLETOT_SERVER"); server.empty() && env) server = env;
  if (!server.empty()) settings.set(BuildSettings::kServerKey, server);
  return settings;
}

// Only a readable file with "parentalGate" set to false turns the gate off; every other way out
// returns true.
bool readParentalGate(const std::string& dataDir, std::string& error) {
  const std::string file = dataDir + "/settings.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  nlohmann::json doc;
  if (!readJsonFile(file, file, doc, error)) return true;
  if (!doc.is_object() || !doc.contains("parentalGate")) return true;
  const nlohmann::json& value = doc["parentalGate"];
  if (!value.is_boolean()) {
    error = file + ": \"parentalGate\": expected true or false; the grown-up gate stays on";
    return true;
  }
  return value.get<bool>();
}

TextTable readTexts(const std::string& dataDir, const std::string& language, std::string& error) {
  const std::string file = dataDir + "/texts.json";
  std::error_code ec;
  // The empty table returned here has no language set, and `error` is left as it was.
  if (!std::filesystem::exists(file, ec)) return {};
  TextTable texts = TextTable::fromFile(file, error);
  texts.setLanguage(language);
  return texts;
}

// The order of the steps matters: the scene source shares the asset library made just before it,
// and the language is read from the preferences opened above. The texts start in the desktop's
// language, while the stored choice travels separately in s.language.
EngineServices makeGameServices(const RunOptions& o, const std::string& dataDir, std::vector<std::string>* problems) {
  EngineServices s;
  s.registry = makeGameRegistry();
  const std::string prefsPath = o.prefsFile.empty() ? defaultPreferencesPath() : o.prefsFile;
  s.preferences = std::make_unique<FilePreferences>(prefsPath);
  s.assets = std::make_shared<AssetLibrary>(dataDir);
  s.scenes = std::make_shared<DataSceneSource>(dataDir, s.assets);
  s.settings = std::make_shared<const BuildSettings>(readBuildSettings(o, dataDir));
  s.seed = o.seed;
  // One string for each reader, so a problem with the texts cannot overwrite one with the gate;
  // both reach `problems`, the gate's first, unless the caller passed null.
  std::string gateError, textsError;
  s.parentalGate = readParentalGate(dataDir, gateError);
  s.texts = std::make_shared<const TextTable>(readTexts(dataDir, desktopLanguage(), textsError));
  s.language = progress::languageCode(s.preferences->getInt(progress::kLanguage));
  for (const std::string* e : {&gateError, &textsError})
    if (problems && !e->empty()) problems->push_back(*e);
  return s;
}

}  // namespace pimble
