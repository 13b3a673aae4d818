#pragma once
// A game engine with a few dress-up layers built the way the scene loader builds them: fields
// first, creation calls after. Items are tiny named pictures, so a test reads which one shows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/sound_effect.h"
#include "dressup/item_manager.h"
#include "flow/game_engine.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

namespace pimble::testing {

using Type = LayerCustom::Type;

inline std::shared_ptr<Sprite> picture(const std::string& name) {
  auto s = Sprite::make(std::make_shared<Texture>(2, 2));
  s->name = name;
  return s;
}

// Item `name` of a layer, or an empty entry for "".
inline std::optional<LayerCustom> item(Type type, const std::string& name) {
  return LayerCustom{type, picture(name)};
}

struct WardrobeScene : GameEngine {
  std::vector<std::unique_ptr<Object>> templates;
  SoundEffect* cheer = nullptr;

  WardrobeScene() {
    auto screen = std::make_unique<Object>(*t, "BGScreen");
    screen->addComponent<AudioSource>();
    auto& s = screen->addComponent<SoundEffect>();
    s.audio_DoneAction = {clip("sounds/cheer.wav", 0.001f)};
    cheer = &s;
    t->adopt(std::move(screen));
  }

  // An effect template (never in the scene); its clones carry its name.
  Object* effect(const std::string& name) {
    templates.push_back(std::make_unique<Object>(*t, name));
    return templates.back().get();
  }

  struct LayerSpec {
    std::string name;
    std::vector<std::optional<LayerCustom>> imgs;
    std::string look = "scene look";  // the picture the scene data gives the layer
    int order = 0;
    Object* partner = nullptr;
    ItemManager* child = nullptr;
    std::vector<Object*> effs;
    bool cheers = false;
    int indexDefault = 0;
    bool restore = true;
  };

  ItemManager& layer(const LayerSpec& spec) {
    auto o = std::make_unique<Object>(*t, spec.name);
    auto& render = o->addComponent<SpriteRenderer>();
    render.sprite = picture(spec.look);
    render.sortingOrder = spec.order;
    auto& items = o->addComponent<ItemManager>();
    items.CheckSpriteAwake = spec.restore;
    items.imgs = spec.imgs;
    items.OJToSetLayer = spec.partner;
    items.ChildOJ = spec.child;
    for (Object* e : spec.effs) items.effs.emplace_back(e);
    if (spec.cheers) items.SoundEff = cheer;
    items.IndexDefault = spec.indexDefault;
    t->adopt(std::move(o));
    return items;
  }

  static SpriteRenderer& drawing(ItemManager& layer) { return *layer.object().getComponent<SpriteRenderer>(); }
  static std::string shows(ItemManager& layer) {
    const SpriteRenderer& r = drawing(layer);
    return r.sprite ? r.sprite->name : "";
  }
  int cheers() const {
    int n = 0;
    for (const auto& s : t.engine->journal().sounds) n += s.clip == "sounds/cheer.wav";
    return n;
  }
  // Names of the effect clones in the scene, in the order they were made.
  std::vector<std::string> effectsShown(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (Object* o : t.engine->allObjects())
      for (const auto& n : names)
        if (o->name() == n) out.push_back(n);
    return out;
  }
};

}  // namespace pimble::testing
