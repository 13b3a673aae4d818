#pragma once
// The stored sound switch, read at the moment a sound would start: "IsSound" 0 is on, anything
// else is off. Every sound of the interaction components goes through here.
#include <memory>

namespace pimble {

class Engine;
class AudioSource;
struct AudioClip;

bool soundIsOn(Engine& engine);

struct ClipStart {
  bool loop = false;
  float volume = -1;  // < 0 keeps the player's own volume
};

// Starts `clip` on `player` when the switch is on and both exist; true when it started.
bool playIfSoundOn(Engine& engine, AudioSource* player, const std::shared_ptr<AudioClip>& clip, ClipStart how);

}  // namespace pimble
