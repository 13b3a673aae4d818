#pragma once
// Scenes from data files: data/scenes/<Name>.json.
//
//   { "objects": [ <object>, ... ] }
//
// An <object> (also the whole of a template file, data/templates/<name>.json):
//
//   { "name": "Play",                 required (a template's root defaults to the file name)
//     "tag": "Button", "layer": 5,    default "" and 0
//     "active": true,                 default true
//     "position": [x, y] or [x, y, z] local, default [0, 0, 0]
//     "rotation": 90,                 local degrees about z, default 0
//     "scale": [x, y] or [x, y, z],   local, default [1, 1, 1]
//     "components": [ { "type": "SpriteRenderer", "enabled": true, "<field>": <value>, ... } ],
//     "children": [ <object>, ... ] }
//
// or an instance of a piece (data/pieces/<name>.json, one <object>), built as if written here:
//
//   { "piece": "baby", "name": "Baby",      name defaults to the piece root's
//     "tag", "layer", "active", "position", "rotation", "scale": as above, replacing the piece's
//     "children": [ <object>, ... ],        added after the piece's own
//     "overrides": { "<path in the piece>": { "<placement key>": <value>,
//                                             "<ComponentClass>": { "<field>": <value>, ... },
//                                             "components": [ ... ], "children": [ ... ] } } }
//
// An override path is "." for the instance itself or names children ("Head/Mouth"); a class
// names the one component of that class there. Added components and children are appended.
// Absolute paths written in a piece that begin with the piece root's name lead into the
// instance; any other path reaches the scene that places it.
//
// Component fields are those the class registers (registry.h); a field left out keeps the value
// the class starts with. Values by field kind:
//   boolean, integer (also enumerations, as their number), number, text: JSON's own;
//   2D/3D vector: [x, y] / [x, y, z];
//   colour: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA";
//   object reference: "/Root/Child" from the scene's roots, "Child/Sub", "../Sibling" or "."
//     from the object holding the field, or "template:<name>" for a template;
//   component reference: {"object": <path>, "component": "ClassName"}, or the path alone for the
//     first component of the field's kind on that object;
//   sprite: "art/duck.png" (the whole picture) or {"texture": "art/sheet.png",
//     "rect": [x, y, w, h] (pixels from the bottom-left), "pivot": [0.5, 0.5], "pixelsPerUnit": 100};
//   sound clip: "sounds/click.wav"; animation controller: "anim/duck.json";
//   a list: [ <value>, ... ]; none: null.
// Asset paths are relative to the data folder.
//
// Loading checks everything and reports every problem, one line each, naming the file, the
// object's path and the field: unknown classes, fields and keys, values of the wrong kind,
// references that do not resolve, missing or unreadable assets, message names that no component
// of the receiver has, and animation events that no component of the animated object has.
// With any problem the scene is not built.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_source.h"

namespace pimble {

class AssetLibrary;

class DataSceneSource : public SceneSource {
 public:
  // `assets` also serves the templates; without one the source makes its own for `dataDir`.
  DataSceneSource(std::string dataDir, std::shared_ptr<AssetLibrary> assets);

  bool has(const std::string& scene) const override;
  std::string build(Engine& engine, const std::string& scene, std::vector<std::unique_ptr<Object>>& roots) override;
  std::string buildPiece(Engine& engine, const std::string& piece, std::unique_ptr<Object>& root) override;
  // The same as build, with the problems one per entry (empty on success); `placedPieces`, when
  // given, gets the name of every piece the scene places.
  std::vector<std::string> buildScene(Engine& engine, const std::string& scene,
                                      std::vector<std::unique_ptr<Object>>& roots,
                                      std::set<std::string>* placedPieces = nullptr);

  std::vector<std::string> sceneNames() const;  // sorted
  const std::string& dataDir() const { return dataDir_; }
  AssetLibrary& assets() const { return *assets_; }

 private:
  std::string sceneFile(const std::string& scene) const;

  std::string dataDir_;
  std::shared_ptr<AssetLibrary> assets_;
};

}  // namespace pimble
