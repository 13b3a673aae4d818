#pragma once
// What every way of running the game shares: the name registry, the project settings under
// data/, and the engine built from them.
#include <memory>
#include <string>
#include <vector>

#include "app/runner/command_line.h"
#include "engine/core/build_settings.h"
#include "engine/scene/engine.h"
#include "engine/core/text_table.h"

namespace pimble {

class Registry;

struct ProjectSettings {
  std::string startScene = "Start";
  std::string fallbackScene;  // opened when a scene cannot be loaded; empty: stay where it is
  int screenWidth = 600, screenHeight = 1000;
};

std::shared_ptr<Registry> makeGameRegistry();
// Reads data/project.json; when the folder holds no project, returns defaults and sets `error`
// to one line.
ProjectSettings readProjectSettings(const std::string& dataDir, std::string& error);
// The data folder: --data, else $PIMBLETOT_DATA, else the one the build was made from.
std::string resolveDataDir(const RunOptions& options);

// The build settings of data/settings.json, with the server base taken from --server, else from
// $PIMBLETOT_SERVER, else from the file. A missing or broken file gives empty settings.
BuildSettings readBuildSettings(const RunOptions& options, const std::string& dataDir);

// Whether addresses wait behind the grown-up gate: "parentalGate" of data/settings.json. A file or
// value that cannot be read keeps the gate on (and sets `error`): a child's game fails closed.
// Without the file or the key the gate is on.
bool readParentalGate(const std::string& dataDir, std::string& error);

// The words for grown-ups of data/texts.json in `language` (English when it is not there); a
// data folder without the file has no texts.
TextTable readTexts(const std::string& dataDir, const std::string& language, std::string& error);

// An engine for the game with the devices left empty (the caller adds them), its preferences
// from the options' file, the scenes and assets of the data folder, the grown-up gate as
// data/settings.json sets it and the texts in the language the parents' corner chose, else the
// desktop's. What could not be read
// is added to `problems`, for the engine's log.
EngineServices makeGameServices(const RunOptions& options, const std::string& dataDir,
                                std::vector<std::string>* problems = nullptr);

}  // namespace pimble
