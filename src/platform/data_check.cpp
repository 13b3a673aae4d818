/*
 * Checks a data folder by really loading it: a temporary engine is set up around the caller's
 * registry and assets, then the listed templates and scenes are built and their errors collected.
 * Each distinct line is reported once, in the order found, templates before scenes.
 */
#include "platform/data_check.h"

#include <filesystem>
#include <memory>
#include <set>

#include "platform/asset_library.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene_loader.h"

namespace pimble {
namespace {

// The engine needs shared ownership of its registry; the caller keeps this one alive.
std::shared_ptr<const Registry> borrow(const Registry& registry) {
  // An aliasing pointer with an empty owner: it points at the registry but counts nothing, so it
  // never deletes it.
  return std::shared_ptr<const Registry>(std::shared_ptr<const Registry>(), &registry);
}

}  // namespace

std::vector<std::string> checkData(const std::string& dataDir, const Registry& registry) {
  AssetLibrary assets(dataDir);
  return checkData(assets, registry);
}

std::vector<std::string> checkData(AssetLibrary& assets, const Registry& registry) {
  // Non-owning: the engine is gone before this function returns.
  std::shared_ptr<AssetLibrary> shared(std::shared_ptr<AssetLibrary>(), &assets);
  EngineServices services;
  services.registry = borrow(registry);
  services.assets = shared;
  auto engine = std::make_unique<Engine>(std::move(services));

  std::vector<std::string> problems;
  std::error_code ec;
  if (!std::filesystem::is_directory(assets.dataDir() + "/scenes", ec))
    problems.push_back(assets.dataDir() + "/scenes: no such folder");
  // A template used in several scenes can bring up the same line again; the set lets it through
  // once.
  std::set<std::string> seen;
  auto note = [&](const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
      if (seen.insert(l).second) problems.push_back(l);
  };
  for (const std::string& name : assets.templateNames()) {
    std::string error;
    std::vector<std::string> fileErrors;
    // A failure that brings no lines of its own still leaves its single error text.
    if (!assets.templateObject(*engine, name, error, &fileErrors)) note(fileErrors.empty() ? std::vector{error} : fileErrors);
  }
  DataSceneSource scenes(assets.dataDir(), shared);
  for (const std::string& name : scenes.sceneNames()) {
    // Destroyed at the end of each round, while the engine the objects were built with still
    // exists.
    std::vector<std::unique_ptr<Object>> roots;
    note(scenes.buildScene(*engine, name, roots));
  }
  // The library outlives this engine, so it has to let go of it before the engine is destroyed on
  // return.
  assets.releaseEngine(*engine);
  return problems;
}

}  // namespace pimble
