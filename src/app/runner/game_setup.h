#pragma once
// What every way of running the game shares: the name registry, the project settings under
// data/, and the engine built from them.
#include <memory>
#include <string>

#include "app/runner/command_line.h"
#include "platform/build_settings.h"
#include "platform/engine.h"

namespace pimble {

class Registry;

struct ProjectSettings {
  std::string startScene = "Start";
  int screenWidth = 600, screenHeight = 1000;
};

std::shared_ptr<Registry> makeGameRegistry();
// Reads data/project.json; on a problem returns defaults and sets `error`.
ProjectSettings readProjectSettings(const std::string& dataDir, std::string& error);
// The data folder: --data, else $PIMBLETOT_DATA, else the one the build was made from.
std::string resolveDataDir(const RunOptions& options);

// The build settings of data/settings.json, with the server base taken from --server, else from
// $PIMBLETOT_SERVER, else from the file. A missing or broken file gives empty settings.
BuildSettings readBuildSettings(const RunOptions& options, const std::string& dataDir);

// An engine for the game with the devices left empty (the caller adds them), its preferences
// from the options' file, and the scenes and assets of the data folder.
EngineServices makeGameServices(const RunOptions& options, const std::string& dataDir);

}  // namespace pimble
