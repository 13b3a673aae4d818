#pragma once
// The looping sound of a care action, on the action object's own audio player, while the action
// lasts: it starts only when sound is on and a clip is set, and the action stops it at its end.
#include <memory>

namespace pimble {

class Component;
struct AudioClip;

void startActionSound(Component& action, const std::shared_ptr<AudioClip>& clip);
// The same player and switch, the clip once: the sound of each foam or lather patch.
void playActionSoundOnce(Component& action, const std::shared_ptr<AudioClip>& clip);
void stopActionSound(Component& action);

}  // namespace pimble
