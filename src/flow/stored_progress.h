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
// The parents' corner's own settings.
inline constexpr const char* kMusicOff = "MusicOff";    // 1: no music, whatever "IsSound" says
inline constexpr const char* kLanguage = "Language";    // 0 the system's, 1 English, 2 Spanish, 3 French
// 1 once a skin has been chosen ("Mauda_Character" 0 alone cannot tell the first skin from none).
inline constexpr const char* kCharacterChosen = "CharacterChosen";

// The language code a "Language" value stands for: "" (the system's) for 0 and anything unknown.
std::string languageCode(int stored);
// Everything "start again" clears: every stored key but the settings (sound, music, language)
// and the privacy notice's answer; the photos are files and stay.
void startAgain(Engine& engine);

// "UnlockLevel" followed by the level in decimal: 3 -> "UnlockLevel3", -1 -> "UnlockLevel-1".
std::string unlockLevelKey(int level);
// A level counts as unlocked only when its key holds exactly 1.
bool levelUnlocked(Engine& engine, int level);
// Sound is on while "IsSound" reads 0.
bool soundOn(Engine& engine);
// Music plays while sound is on and the parents' corner has not switched it off.
bool musicOn(Engine& engine);

}  // namespace pimble::progress
