#pragma once
// A changeable part of the baby's look (shirt, shoe, lipstick...): a layer showing one item of
// its list. A choice swaps the picture, places the layer against its partner layer (over,
// under, hiding it or bringing back its default), spawns an effect, cheers and is remembered
// under the layer object's name, so it is back the next time the scene opens. A dependent
// layer (the second shoe) receives every choice first.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dressup/layer_custom.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SoundEffect;
class SpriteRenderer;
struct Sprite;

class ItemManager : public Component {
 public:
  static constexpr const char* kClassName = "ItemManager";
  static void describe(ClassBuilder<ItemManager>& c);

  bool CheckSpriteAwake = true;
  std::vector<std::optional<LayerCustom>> imgs;
  Handle<Object> OJToSetLayer;  // the partner layer
  std::vector<Handle<Object>> effs;
  Handle<ItemManager> ChildOJ;
  Handle<SoundEffect> SoundEff;
  int IndexDefault = 0;
  int index = 0;

  void ChangeItem(int indexTmp);
  void AutoChange();
  void ChangeSpriteDefault();
  std::shared_ptr<Sprite> GetSprite() const;

  void awake() override;

 private:
  enum class Moment { Choice, Creation };

  bool holds(int i) const { return i >= 0 && i < static_cast<int>(imgs.size()); }
  // Shows entry `i` (known to be in range), stores it, spawns an effect and cheers.
  void show(int i);
  void applyPartnerRule(LayerCustom::Type type, Moment moment);
  bool becomesDefault(LayerCustom::Type type) const;
  bool hasStoredChoice() const;
  // Hands the change to the dependent layer first.
  void passOn(const std::function<void(ItemManager&)>& change);
  void store(int value);
  void spawnEffect();

  SpriteRenderer* render = nullptr;  // the layer's own drawing component, taken at each change
  bool passing_ = false;             // a change is with the dependent layers
};

}  // namespace pimble
