/*
 * Turns the scene and piece files of a data folder into object trees, with problems handed back as
 * text. buildScene reads and checks the document, lets buildObjectTrees make the trees, then
 * counts the components of limited kinds in them; build only joins its lines into one string.
 * buildPiece drives the same builder with a list made up in memory. A build with problems hands
 * back no trees.
 */
#include "engine/assets/scene_loader.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/asset_library.h"
#include "engine/scene/field_traits.h"
#include "engine/core/json_file.h"
#include "engine/scene/object.h"
#include "engine/assets/object_builder.h"
#include "engine/scene/registry.h"

namespace pimble {
namespace {

struct LimitCount {
  const ClassInfo::SceneLimit* limit;
  size_t count = 0;
};

// How many components of each limited kind the trees hold.
void countLimited(const Object& o, std::map<std::string, LimitCount>& counts) {
  for (const auto& c : o.components()) {
    const ClassInfo* info = c->classInfo();
    // A limit of 0 means the class is unlimited, not forbidden.
    if (!info || info->sceneLimit.count == 0) continue;
    // Keyed by the limit's text, so classes that share it share one total, judged by the limit met
    // first; try_emplace leaves an existing entry as it is.
    LimitCount& n = counts.try_emplace(info->sceneLimit.what, LimitCount{&info->sceneLimit}).first->second;
    ++n.count;
  }
  for (const auto& child : o.children()) countLimited(*child, counts);
}

}  // namespace

DataSceneSource::DataSceneSource(std::string dataDir, std::shared_ptr<AssetLibrary> assets)
    : dataDir_(std::move(dataDir)), assets_(std::move(assets)) {
  while (dataDir_.size() > 1 && dataDir_.back() == '/') dataDir_.pop_back();
  // Comes after the trailing slashes are trimmed, so the library gets the same folder as this
  // source.
  if (!assets_) assets_ = std::make_shared<AssetLibrary>(dataDir_);
}

std::string DataSceneSource::sceneFile(const std::string& scene) const {
  return dataDir_ + "/scenes/" + scene + ".json";
}

bool DataSceneSource::has(const std::string& scene) const {
  std::error_code ec;
  // The name is checked before the disk is asked, and the error code turns a failed lookup into
  // false instead of an exception.
  return isSafeName(scene) && std::filesystem::is_regular_file(sceneFile(scene), ec);
}

std::vector<std::string> DataSceneSource::sceneNames() const {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list. Directory order is
  // unspecified, hence the sort.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir_ + "/scenes", ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> DataSceneSource::buildScene(Engine& engine, const std::string& scene,
                                                     std::vector<std::unique_ptr<Object>>& roots,
                                                     std::set<std::string>* placedPieces) {
  roots.clear();
  const std::string label = sceneFile(scene);
  if (!has(scene)) return {label + ": no such scene file"};
  nlohmann::json doc;
  std::string error;
  if (!readJsonFile(label, label, doc, error)) return {error};
  if (!doc.is_object()) return {label + ": expected {\"objects\": [...]}, got " + jsonTypeName(doc)};
  std::vector<std::string> errors;
  // Unknown keys are collected rather than returned at once, so they are reported together with
  // the builder's errors.
  for (const auto& [key, value] : doc.items())
    if (key != "objects") errors.push_back(label + ": unknown key \"" + key + "\" (a scene has only \"objects\")");
  if (!doc.contains("objects")) {
    errors.push_back(label + ": \"objects\": missing");
    return errors;
  }
  BuildRequest request{label, &doc["objects"], "objects", "", placedPieces};
  std::vector<std::string> more = buildObjectTrees(engine, *assets_, request, roots);
  errors.insert(errors.end(), more.begin(), more.end());
  // Counted on the built trees, not the JSON, so components that came in through pieces count too.
  // After a builder error `roots` is empty and no limit is reported.
  std::map<std::string, LimitCount> counts;
  for (const auto& root : roots) countLimited(*root, counts);
  for (const auto& [what, n] : counts)
    if (n.count > n.limit->count)
      errors.push_back(label + ": " + std::to_string(n.count) + " " + what + "; a scene may hold at most " +
                       std::to_string(n.limit->count) + " (" + n.limit->why + ")");
  // The builder empties `roots` for its own errors only; after an unknown key or an exceeded limit
  // the trees are still there and must be dropped here.
  if (!errors.empty()) roots.clear();
  return errors;
}

std::string DataSceneSource::build(Engine& engine, const std::string& scene,
                                   std::vector<std::unique_ptr<Object>>& roots) {
  std::string joined;
  for (const std::string& e : buildScene(engine, scene, roots)) joined += (joined.empty() ? "" : "\n") + e;
  return joined;
}

std::string DataSceneSource::buildPiece(Engine& engine, const std::string& piece, std::unique_ptr<Object>& root) {
  root.reset();
  if (!assets_->hasPiece(piece)) return assets_->pieceFile(piece) + ": no such piece";
  // A list of one description, {"piece": <name>}, so the piece is built just as a scene would
  // place it. The request keeps only a pointer, so the list must outlive the build.
  const nlohmann::json list = nlohmann::json::array({{{"piece", piece}}});
  BuildRequest request{assets_->pieceFile(piece), &list, "piece", ""};
  std::vector<std::unique_ptr<Object>> roots;
  std::string joined;
  for (const std::string& e : buildObjectTrees(engine, *assets_, request, roots)) joined += (joined.empty() ? "" : "\n") + e;
  if (joined.empty() && roots.size() == 1) root = std::move(roots.front());
  return joined;
}

}  // namespace pimble
