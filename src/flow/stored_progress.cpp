/*
 * Turns raw preference integers into answers for the rest of the game; a key never written reads
 * 0, which means locked, sound on, music on and the system's language.
 */
#include "flow/stored_progress.h"

#include <set>

#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace pimble::progress {

std::string unlockLevelKey(int level) { return "UnlockLevel" + std::to_string(level); }

bool levelUnlocked(Engine& engine, int level) { return engine.prefs().getInt(unlockLevelKey(level)) == 1; }

bool soundOn(Engine& engine) { return engine.prefs().getInt(kIsSound) == 0; }

bool musicOn(Engine& engine) { return soundOn(engine) && engine.prefs().getInt(kMusicOff) == 0; }

std::string languageCode(int stored) {
  switch (stored) {
    case 1: return "en";
    case 2: return "es";
    case 3: return "fr";
    default: return "";
  }
}

void startAgain(Engine& engine) {
  // A new setting that should survive a fresh start has to be added here, since every other
  // nonzero key is set to 0.
  static const std::set<std::string> kept = {kIsSound, kMusicOff, kLanguage, kPrivacyFrame};
  PreferenceStore& prefs = engine.prefs();
  // A key is never removed: 0 reads exactly as a key never written.
  for (const auto& [key, value] : prefs.entries())
    if (!kept.count(key) && value != 0) prefs.setInt(key, 0);
}

}  // namespace pimble::progress
