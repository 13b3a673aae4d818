#include "flow/stored_progress.h"

#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace pimble::progress {

std::string unlockLevelKey(int level) { return "UnlockLevel" + std::to_string(level); }

bool levelUnlocked(Engine& engine, int level) { return engine.prefs().getInt(unlockLevelKey(level)) == 1; }

bool soundOn(Engine& engine) { return engine.prefs().getInt(kIsSound) == 0; }

}  // namespace pimble::progress
