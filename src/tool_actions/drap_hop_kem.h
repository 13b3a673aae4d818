#pragma once
// The cream jar: dropped on the face it is pinned to a fixed point and its own animation applies
// the cream, showing a dab at each of the animation's calls Show1 to Show4 with the dab sound,
// then the cheer and an effect at the face; at the animation's end the drag lift is undone and
// the next tool becomes usable, and the jar glides back to its place with its collider off, as a
// finished tool does.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/core/math.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class Animator;
class Collider2D;
class DrapItem;
struct AudioClip;

class DrapHopKem : public Component {
 public:
  static void describe(ClassBuilder<DrapHopKem>& c);

  Handle<Collider2D> FaceTarget;
  Vec3 PosFixToRunAnimation;
  std::vector<Handle<Object>> Bubble;
  Handle<ActiveToPlay> NextItem;
  Handle<Object> Particles;
  std::shared_ptr<AudioClip> audioeff;

  void Show1() { showDab(0); }
  void Show2() { showDab(1); }
  void Show3() { showDab(2); }
  void Show4() { showDab(3); }
  void CreatEffDoneAction();
  void FinishAnimation();
  void PlayAudioEff();

  void awake() override;
  void onTriggerEnter2D(Collider2D& other) override;

 private:
  void showDab(size_t index);

  Handle<DrapItem> myDrap;
  Handle<Animator> animator;
  Handle<Collider2D> myColl;
};

}  // namespace pimble
