#pragma once
// The keys the game keeps in the preference store, and the two reads every subsystem repeats.
// Nothing is cached: each reader asks the store at the moment it needs the value, so switching
// sound off silences the very next sound anywhere.
#include <string>

namespace pimble {
class Engine;
}

namespace pimble::progress {

inline constexpr const char* kIsSound = "IsSound";              // 0 on, anything else off
inline constexpr const char* kScene = "Scene";                  // care scene the loading screen opens
inline constexpr const char* kCharacter = "Mauda_Character";    // skin index 0..2
inline constexpr const char* kPrivacyFrame = "PrivacyFrame";    // 1 once the notice was acknowledged
inline constexpr const char* kIsPlayGame1 = "IsPlayGame1";
inline constexpr const char* kIsPlayGame2 = "IsPlayGame2";

// "UnlockLevel" followed by the level in decimal: 3 -> "UnlockLevel3", -1 -> "UnlockLevel-1".
std::string unlockLevelKey(int level);
// A level counts as unlocked only when its key holds exactly 1.
bool levelUnlocked(Engine& engine, int level);
// Sound is on while "IsSound" reads 0.
bool soundOn(Engine& engine);

}  // namespace pimble::progress
