#pragma once
// What the two level-map components share: a button is unlocked by enabling its own 2D collider,
// drawing it in opaque white and taking its padlock off, and the highlight turn passes to the
// next button while that button's collider is enabled.
namespace pimble {

class Animator;
class Object;

// Enables the object's collider, sets its sprite colour to opaque white and hides its padlock
// (a child with a LevelLock).
void unlockLevelButton(Object& button);
// The button that owns `controller` can be pressed (its 2D collider is enabled).
bool levelButtonPressable(const Animator* controller);

}  // namespace pimble
