/*
 * Fills a registry with the engine's built-in component classes, pairing each C++ type with a
 * name, and gives it the function that makes the engine's systems.
 */
#include "engine/setup/engine_components.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/gate/gate_controls.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/registry.h"
#include "engine/setup/engine_systems.h"
#include "engine/render/sprite.h"
#include "engine/render/screen_anchor.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_hit_tester.h"

namespace pimble {

void registerEngineComponents(Registry& r) {
  // Only the function's address is stored here; no system is made during registration.
  r.setEngineSetup(&makeEngineSystems);
  // The name is a string of its own, so renaming a C++ class does not change it.
  r.add<SpriteRenderer>("SpriteRenderer");
  r.add<TextLabel>("TextLabel");
  r.add<ScreenAnchor>("ScreenAnchor");
  r.add<BoxCollider2D>("BoxCollider2D");
  r.add<CircleCollider2D>("CircleCollider2D");
  r.add<PolygonCollider2D>("PolygonCollider2D");
  r.add<Camera>("Camera");
  r.add<AudioSource>("AudioSource");
  r.add<Animator>("Animator");
  r.add<UiHitTester>("UiHitTester");
  r.add<GateKey>("GateKey");
  r.add<GateKeypad>("GateKeypad");
  r.add<GateCloseButton>("GateCloseButton");
}

}  // namespace pimble
