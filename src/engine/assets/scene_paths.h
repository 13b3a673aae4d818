#pragma once
// The game's map of scenes as its data draws it: which scenes a built scene leads to, through
// the handlers its data binds (message fields and animation events whose methods declare the
// scenes they open) and through components that load scenes by themselves. The data check
// uses it to report scenes nothing leads to and bound handlers that lead to a missing scene.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pimble {

class Object;

struct SceneLink {
  std::string target;  // the scene led to
  std::string where;   // for problems: "<file>: object \"<path>\": <Class>.<field>: \"<method>\""
  bool bound = false;  // a handler the data binds, rather than a component loading by itself
};

// The links out of one built scene (`file` names it in problems).
std::vector<SceneLink> sceneLinks(const std::vector<std::unique_ptr<Object>>& roots, const std::string& file);

// Problems: a bound handler whose scene is not among `scenes`, and, when `startScene` is given,
// every scene that nothing reachable from it leads to.
std::vector<std::string> checkScenePaths(const std::map<std::string, std::vector<SceneLink>>& linksByScene,
                                         const std::set<std::string>& scenes, const std::string& startScene,
                                         const std::string& scenesFolder);

}  // namespace pimble
