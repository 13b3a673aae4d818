#pragma once
// The terms every care step shares. A mark is a scene object with a sprite whose alpha is its
// opacity, recognised by its exact name; a contact step is one physics step of continuing
// contact with it. Steps finish with the finishing sound of a sound-effect player and park their
// tool; some rub with a clean sound on their own object's audio player.
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace pimble {

class Component;
class DrapItem;
class Engine;
class Object;
class SoundEffect;
struct AudioClip;

namespace care {

// How fast a mark fades per contact step, and the alpha at or below which it is done. The
// arithmetic is single precision, so from alpha 1 the number of steps can be one more than the
// decimal quotient suggests.
struct MarkFade {
  float step;
  float doneAt;
  bool strictlyBelow = false;  // done only below doneAt, not at it
};

bool isMark(const Object& other, const std::string& name);
// Lowers the mark's alpha by one step, leaving its colour; true once it is at or below doneAt
// (below it, for a strict fade).
// A mark without a sprite-drawing component never fades.
bool fadeMark(Object& mark, MarkFade fade);
// Removal takes effect at the end of the frame, so the mark is still found by name until then.
void removeMark(Object& mark);
// Whether an active scene object bears the marks' name; inactive marks do not count.
bool markRemains(Engine& engine, const std::string& name);

// PlayAudioFinishAction of a given player, or of the scene sound player on "BGScreen".
void playFinishingSound(SoundEffect* player);
void playSceneFinishingSound(Engine& engine);

// StopMove and then SetPosDefault_MoveEff(false): the tool stops following the finger, glides
// home in 1 second and stays unusable. A missing tool is skipped.
void parkTool(DrapItem* tool);
DrapItem* toolOf(const Handle<Object>& tool);
// StopMove and the drag lift lowered, then the tool's own TweenManager slides it back to where
// the scene put it, and with `removeAtEnd` it goes when it arrives. Parts the tool lacks are
// skipped.
void stopAndSlideBack(Object& tool, bool removeAtEnd);
// The tool an action hid at the target shows again and glides home unusable.
void returnHiddenTool(const Handle<Object>& tool);

// The finished group of tools slides to its new place (its TweenManager) and goes when it
// arrives, while the next group comes in.
void switchGroups(const Handle<Object>& finished, const Handle<Object>& next);

// The clean sound: when sound is on, a clip is set and the step's own player is idle, the clip
// plays once at volume 1. Called in every contact step, so rubbing repeats it back to back.
void playCleanSound(Component& step, const std::shared_ptr<AudioClip>& clip);

// A clone of an effect template at a world position, unrotated; an unset template is skipped.
void spawnEffect(Engine& engine, const Handle<Object>& effect, Vec3 at);
void spawnEffectAt(Engine& engine, const Handle<Object>& effect, const Handle<Object>& marker);

}  // namespace care
}  // namespace pimble
