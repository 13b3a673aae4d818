#include "engine/ui/pointer_dispatch.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/url_gate.h"
#include "engine/ui/ui_hit_tester.h"

namespace pimble {
namespace {

template <class Fn>
void eachComponent(Object& o, Fn fn) {
  for (size_t i = 0; i < o.components().size(); ++i) fn(*o.components()[i]);
}

}  // namespace

void PointerDispatch::takePointer() {
  Input& input = engine_.input();
  Camera* camera = mainCamera(engine_);
  auto worldPoint = [&] {
    const Vec2 s = input.pointerScreen();
    return camera ? camera->screenToWorld(s).xy() : s;
  };
  if (input.pointerWentDown()) {
    // The front-most collider under the finger gets the press: highest sorting layer and order
    // of its object's sprite, then nearest to the camera, then the most recently enabled.
    // User-interface colliders come before scene ones unless their tester lets scene objects
    // block them and a scene collider lies under the finger too.
    std::vector<Collider2D*> under = engine_.physics().collidersAt(worldPoint());
    // While the grown-up gate shows, nothing under it can be reached.
    if (const UrlGate& urlGate = engine_.urlGate(); urlGate.showing()) {
      const Object* gate = urlGate.overlay();
      std::erase_if(under, [gate](Collider2D* c) {
        const Object* o = &c->object();
        while (o->parent()) o = o->parent();
        return o != gate;
      });
    }
    const bool sceneUnder = std::any_of(under.begin(), under.end(),
                                        [](Collider2D* c) { return !c->object().getComponentInParent<UiHitTester>(); });
    Collider2D* best = nullptr;
    auto key = [](Collider2D* c) {
      const SpriteRenderer* r = c->object().getComponent<SpriteRenderer>();
      const bool ui = c->object().getComponentInParent<UiHitTester>() != nullptr;
      return std::make_tuple(ui, r ? r->sortingLayer() : sortingLayerIndex("Default"), r ? r->sortingOrder : 0,
                             -c->object().position().z, c->id());
    };
    for (Collider2D* c : under) {
      const UiHitTester* tester = c->object().getComponentInParent<UiHitTester>();
      if (tester && tester->isActiveAndEnabled() && tester->blockedBySceneObjects && sceneUnder) continue;
      if (!best || key(c) > key(best)) best = c;
    }
    pressedCollider_ = best;
    if (best) eachComponent(best->object(), [](Component& c) { c.onPointerDown(); });
  }
  if (input.pointerWentUp()) {
    Component* pressed = pressedCollider_.get();
    pressedCollider_.reset();
    if (auto* collider = dynamic_cast<Collider2D*>(pressed)) {
      Object& o = collider->object();
      const bool over = collider->overlapPoint(worldPoint());
      eachComponent(o, [](Component& c) { c.onPointerUp(); });
      if (over) eachComponent(o, [](Component& c) { c.onPointerClick(); });
    }
  }
}

}  // namespace pimble
