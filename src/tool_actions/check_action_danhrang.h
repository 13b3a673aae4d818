#pragma once
// On the head of the toothbrush: when it starts touching the mouth it hands over to the brushing
// action. The head's collider is its own, not the tool's, so DrapItem never switches it: a
// toothbrush that slides over the mouth on its way home starts the brushing as well; that glide
// ends where the brushing begins, so the brush still comes back unusable when the brushing is done.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Collider2D;
class SpriteRenderer;
struct Sprite;

class CheckActionDanhrang : public Component {
 public:
  static void describe(ClassBuilder<CheckActionDanhrang>& c);

  Handle<Collider2D> Target;
  Handle<Object> ActionDanhrang;
  Handle<Object> Parent;
  Handle<SpriteRenderer> MouthRender;
  std::shared_ptr<Sprite> imgMouth;

  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace pimble
