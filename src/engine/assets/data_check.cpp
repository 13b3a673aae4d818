#include "engine/assets/data_check.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/assets/asset_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/assets/object_builder.h"
#include "engine/scene/registry.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/scene_paths.h"
#include "engine/assets/voice_lines.h"
#include "engine/core/text_table.h"

namespace pimble {
namespace {

// The engine needs shared ownership of its registry; the caller keeps this one alive.
std::shared_ptr<const Registry> borrow(const Registry& registry) {
  return std::shared_ptr<const Registry>(std::shared_ptr<const Registry>(), &registry);
}

// Every text key the objects' fields hold that English lacks, so no panel for grown-ups shows
// up empty, and every class a component needs beside it on its object.
void checkObject(const Object& object, const TextTable& table, const std::string& file, const std::string& textsFile,
                   std::vector<std::string>& problems) {
  for (const auto& component : object.components()) {
    const ClassInfo* info = component->classInfo();
    if (!info) continue;
    for (const std::string& needed : info->needs) {
      bool found = false;
      for (const auto& other : object.components()) found |= other->className() == needed;
      if (!found)
        problems.push_back(file + ": object \"" + object.path() + "\": " + info->name + " needs a " + needed +
                           " on the same object");
    }
    for (const FieldInfo& f : info->fields) {
      if (!f.textKey) continue;
      const std::string key = f.textKey(*component);
      if (key.empty() || table.has(key)) continue;
      problems.push_back(file + ": object \"" + object.path() + "\": " + info->name + "." + f.name + ": no text \"" +
                         key + "\" in English in " + textsFile);
    }
  }
  for (const auto& child : object.children()) checkObject(*child, table, file, textsFile, problems);
}

}  // namespace

std::vector<std::string> checkData(const std::string& dataDir, const Registry& registry,
                                   const std::string& startScene) {
  AssetLibrary assets(dataDir);
  return checkData(assets, registry, startScene);
}

std::vector<std::string> checkData(AssetLibrary& assets, const Registry& registry, const std::string& startScene,
                                   const PieceChecks& pieceChecks) {
  // Non-owning: the engine is gone before this function returns.
  std::shared_ptr<AssetLibrary> shared(std::shared_ptr<AssetLibrary>(), &assets);
  EngineServices services;
  services.registry = borrow(registry);
  services.assets = shared;
  auto engine = std::make_unique<Engine>(std::move(services));

  std::vector<std::string> problems;
  std::error_code ec;
  // The words for grown-ups: every language has every English key (a missing one reads in
  // English), and every key the data uses is in English.
  const std::string textsFile = assets.dataDir() + "/texts.json";
  TextTable texts;
  if (std::filesystem::exists(textsFile, ec)) {
    std::string error;
    texts = TextTable::fromFile(textsFile, error);
    if (!error.empty()) problems.push_back(error);
    for (const auto& [language, key] : texts.missingKeys())
      problems.push_back(textsFile + ": " + language + " lacks \"" + key + "\" (it reads in English)");
  }
  // The baby's lines: words in English, and in every language a take or a wordless sound.
  for (const std::string& problem : checkVoiceLines(assets.dataDir(), texts))
    problems.push_back(assets.dataDir() + "/" + problem);
  std::vector<std::string> keyProblems;
  auto checkKeys = [&](const std::vector<std::unique_ptr<Object>>& roots, const std::string& file) {
    for (const auto& root : roots) checkObject(*root, texts, file, textsFile, keyProblems);
  };
  if (!std::filesystem::is_directory(assets.dataDir() + "/scenes", ec))
    problems.push_back(assets.dataDir() + "/scenes: no such folder");
  std::set<std::string> seen;
  auto note = [&](const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
      if (seen.insert(l).second) problems.push_back(l);
  };
  for (const std::string& name : assets.templateNames()) {
    std::string error;
    std::vector<std::string> fileErrors;
    Object* root = assets.templateObject(*engine, name, error, &fileErrors);
    if (!root) note(fileErrors.empty() ? std::vector{error} : fileErrors);
    else checkObject(*root, texts, assets.dataDir() + "/templates/" + name + ".json", textsFile, keyProblems);
  }
  DataSceneSource scenes(assets.dataDir(), shared);
  std::set<std::string> placed;
  std::map<std::string, std::vector<SceneLink>> links;
  const std::vector<std::string> sceneNames = scenes.sceneNames();
  bool allBuilt = true;
  for (const std::string& name : sceneNames) {
    std::vector<std::unique_ptr<Object>> roots;
    const std::vector<std::string> sceneProblems = scenes.buildScene(*engine, name, roots, &placed);
    note(sceneProblems);
    allBuilt = allBuilt && sceneProblems.empty();
    links[name] = sceneLinks(roots, assets.dataDir() + "/scenes/" + name + ".json");
    checkKeys(roots, assets.dataDir() + "/scenes/" + name + ".json");
  }
  // A scene that does not build shows none of its paths, so reachability waits for sound scenes.
  note(checkScenePaths(links, std::set<std::string>(sceneNames.begin(), sceneNames.end()),
                       allBuilt ? startScene : "", assets.dataDir() + "/scenes"));
  // A piece is checked where it is placed, with the scene its paths reach into; one that no
  // scene places yet is built on its own.
  for (const std::string& name : assets.pieceNames()) {
    const auto check = pieceChecks.find(name);
    const bool placedSomewhere = placed.count(name) > 0;
    if (placedSomewhere && check == pieceChecks.end()) continue;
    const nlohmann::json list = nlohmann::json::array({{{"piece", name}}});
    BuildRequest request{assets.pieceFile(name), &list, "piece", ""};
    std::vector<std::unique_ptr<Object>> roots;
    const std::vector<std::string> buildProblems = buildObjectTrees(*engine, assets, request, roots);
    if (!placedSomewhere) {
      note(buildProblems);
      checkKeys(roots, assets.pieceFile(name));
    }
    if (check != pieceChecks.end() && buildProblems.empty() && roots.size() == 1)
      if (const std::string problem = check->second(*roots.front()); !problem.empty())
        note({assets.pieceFile(name) + ": " + problem});
  }
  assets.releaseEngine(*engine);
  note(keyProblems);
  return problems;
}

}  // namespace pimble
