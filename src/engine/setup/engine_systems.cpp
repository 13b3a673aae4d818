#include "engine/setup/engine_systems.h"

#include <memory>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/gate/parental_gate.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/engine.h"
#include "engine/ui/pointer_dispatch.h"

namespace pimble {

EngineSystems makeEngineSystems(Engine& engine, EngineServices& services) {
  EngineSystems made;
  auto keep = [&](auto system) {
    auto* typed = system.get();
    made.owned.push_back(std::move(system));
    return typed;
  };
  // Frame order within a phase is the order here: contacts, then the tweens, the animators and
  // sound after the components' updates, then the pointer and the gate in their own phases.
  made.physics = keep(std::make_unique<Physics2D>(engine));
  made.tweens = keep(std::make_unique<TweenEngine>(engine));
  made.animation = keep(std::make_unique<Animation>(engine));
  made.audio = keep(std::make_unique<AudioSystem>(engine, std::move(services.audio)));
  keep(std::make_unique<PointerDispatch>(engine));
  ParentalGate* gate = keep(std::make_unique<ParentalGate>(engine));
  gate->setEnabled(services.parentalGate);
  made.gate = gate;
  made.urlGate = gate;
  // Templates an asset library built for this engine hold its objects: they go before it does.
  if (AssetLibrary* assets = engine.assets()) engine.whenClosing([assets, &engine] { assets->releaseEngine(engine); });
  return made;
}

}  // namespace pimble
