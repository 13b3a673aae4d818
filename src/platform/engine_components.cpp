/*
 * Ties the built-in component types to the text names they are registered under, in one pass over
 * the registry that is passed in. Each string is written out separately from its class, so
 * renaming a class leaves the registered name as it was.
 */
#include "platform/engine_components.h"

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/gate_controls.h"
#include "platform/physics2d.h"
#include "platform/registry.h"
#include "platform/sprite.h"
#include "platform/text_label.h"
#include "platform/ui_hit_tester.h"

namespace pimble {

void registerEngineComponents(Registry& r) {
  r.add<SpriteRenderer>("SpriteRenderer");
  r.add<TextLabel>("TextLabel");
  r.add<BoxCollider2D>("BoxCollider2D");
  r.add<CircleCollider2D>("CircleCollider2D");
  r.add<PolygonCollider2D>("PolygonCollider2D");
  r.add<Camera>("Camera");
  r.add<AudioSource>("AudioSource");
  r.add<Animator>("Animator");
  r.add<UiHitTester>("UiHitTester");
  r.add<GateHoldButton>("GateHoldButton");
  r.add<GateCloseButton>("GateCloseButton");
}

}  // namespace pimble
