#pragma once
// The --check-data run: builds every scene and template of a data folder in a throwaway engine
// and collects every problem, so broken data is caught before anyone plays it.
#include <string>
#include <vector>

namespace pimble {

class AssetLibrary;
class Registry;

// Every problem found, one line each (file, object, field); empty when all data is sound. Bound
// handlers that open a scene the data lacks are problems; given the start-up scene, so is every
// scene that no path from it reaches.
std::vector<std::string> checkData(const std::string& dataDir, const Registry& registry,
                                   const std::string& startScene = "");
// The same with the front end's asset library (for its extra picture decoders); checks
// `assets.dataDir()`.
std::vector<std::string> checkData(AssetLibrary& assets, const Registry& registry, const std::string& startScene = "");

}  // namespace pimble
