/*
 * Gathers the links between scenes from built objects and follows them from the start scene.
 * sceneLinks walks the trees of one scene and takes targets from the classes' own loadsScenes,
 * from message fields and from animation events. checkScenePaths needs the links of all scenes,
 * filed under the scene they leave. It reports bound handlers with missing targets, then searches
 * breadth-first for scenes out of reach.
 */
#include "engine/assets/scene_paths.h"

#include <deque>

#include "engine/animation/animation.h"
#include "engine/animation/animation_data.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace pimble {
namespace {

// Every scene the methods named `method` on `receiver` open.
void opensOf(const Object& receiver, const std::string& method, const std::string& where, std::vector<SceneLink>& out) {
  for (const auto& c : receiver.components()) {
    const ClassInfo* info = c->classInfo();
    const MethodInfo* m = info ? info->findMethod(method) : nullptr;
    if (!m) continue;
    // Marked as bound, which lets checkScenePaths report a missing target; the loadsScenes links
    // in collect are not.
    for (const std::string& scene : m->opens) out.push_back({scene, where + ": \"" + method + "\"", true});
  }
}

void collect(const Object& o, const std::string& file, std::vector<SceneLink>& out) {
  const std::string at = file + ": object \"" + o.path() + "\"";
  for (const auto& c : o.components()) {
    const ClassInfo* info = c->classInfo();
    if (!info) continue;
    for (const std::string& scene : info->loadsScenes) out.push_back({scene, at + ": " + info->name, false});
    for (const FieldInfo& f : info->fields) {
      if (!f.messages) continue;
      // One field can hold several messages; one with a null receiver leads nowhere.
      for (const auto& [receiver, method] : f.messages(*c))
        if (receiver) opensOf(*receiver, method, at + ": " + info->name + "." + f.name, out);
    }
    // Event methods are looked up on the animator's own object, among all its components, not on
    // its children.
    if (const auto* animator = dynamic_cast<const Animator*>(c.get()); animator && animator->controller)
      for (const std::string& method : animatorEventMethods(*animator->controller))
        opensOf(o, method, at + ": animation event", out);
  }
  for (const auto& child : o.children()) collect(*child, file, out);
}

}  // namespace

std::vector<SceneLink> sceneLinks(const std::vector<std::unique_ptr<Object>>& roots, const std::string& file) {
  std::vector<SceneLink> out;
  for (const auto& root : roots) collect(*root, file, out);
  return out;
}

std::vector<std::string> checkScenePaths(const std::map<std::string, std::vector<SceneLink>>& linksByScene,
                                         const std::set<std::string>& scenes, const std::string& startScene,
                                         const std::string& scenesFolder) {
  std::vector<std::string> problems;
  std::set<std::string> reported;
  // The same place and target are reported once, for instance when two components of one receiver
  // have the method and open the same missing scene.
  for (const auto& [scene, links] : linksByScene)
    for (const SceneLink& link : links)
      if (link.bound && !scenes.count(link.target) && reported.insert(link.where + link.target).second)
        problems.push_back(link.where + " opens the scene \"" + link.target + "\", which the data does not have");
  // Without a known start the search has no origin, and every scene would be reported as out of
  // reach.
  if (startScene.empty() || !scenes.count(startScene)) return problems;

  std::set<std::string> reached{startScene};
  std::deque<std::string> next{startScene};
  while (!next.empty()) {
    const auto found = linksByScene.find(next.front());
    next.pop_front();
    if (found == linksByScene.end()) continue;
    // Bound and unbound links both count here. insert succeeds only the first time, so each scene
    // is queued once and a loop such as Home to Play to Home ends.
    for (const SceneLink& link : found->second)
      if (scenes.count(link.target) && reached.insert(link.target).second) next.push_back(link.target);
  }
  for (const std::string& scene : scenes)
    if (!reached.count(scene))
      problems.push_back(scenesFolder + "/" + scene + ".json: no handler, loading screen or start-up leads to the scene \"" +
                         scene + "\" from \"" + startScene + "\"");
  return problems;
}

}  // namespace pimble
