#pragma once
// The --check-data run: builds every scene and template of a data folder in a throwaway engine
// and collects every problem, so broken data is caught before anyone plays it.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pimble {

class AssetLibrary;
class Object;
class Registry;

// Checks of particular pieces by the parts of the game that build them (the grown-up gate's
// picture, say): given the piece built on its own, a problem (reported with the piece's file) or "".
using PieceChecks = std::map<std::string, std::function<std::string(const Object& root)>>;

// Every problem found, one line each (file, object, field); empty when all data is sound. Bound
// handlers that open a scene the data lacks are problems; given the start-up scene, so is every
// scene that no path from it reaches.
std::vector<std::string> checkData(const std::string& dataDir, const Registry& registry,
                                   const std::string& startScene = "");
// The same with the front end's asset library (for its extra picture decoders); checks
// `assets.dataDir()`.
std::vector<std::string> checkData(AssetLibrary& assets, const Registry& registry, const std::string& startScene = "",
                                   const PieceChecks& pieceChecks = {});

}  // namespace pimble
