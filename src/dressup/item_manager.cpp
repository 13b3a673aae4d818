#include "dressup/item_manager.h"

#include "audio/sound_effect.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace pimble {

void ItemManager::describe(ClassBuilder<ItemManager>& c) {
  c.field("CheckSpriteAwake", &ItemManager::CheckSpriteAwake)
      .field("imgs", &ItemManager::imgs)
      .field("OJToSetLayer", &ItemManager::OJToSetLayer)
      .field("effs", &ItemManager::effs)
      .field("ChildOJ", &ItemManager::ChildOJ)
      .field("SoundEff", &ItemManager::SoundEff)
      .field("IndexDefault", &ItemManager::IndexDefault)
      .field("index", &ItemManager::index);
  c.method("ChangeItem", &ItemManager::ChangeItem)
      .method("AutoChange", &ItemManager::AutoChange)
      .method("ChangeSpriteDefault", &ItemManager::ChangeSpriteDefault);
}

void ItemManager::awake() {
  const std::string& key = object().name();
  const int stored = engine().prefs().getInt(key);
  if (!CheckSpriteAwake || stored < 0) {
    store(0);
    return;
  }
  render = object().getComponent<SpriteRenderer>();
  // A stored index this list does not hold (the scene's items changed) keeps the scene's look.
  if (!holds(stored) || !imgs[stored] || !render) return;
  const LayerCustom& item = *imgs[stored];
  if (OJToSetLayer) applyPartnerRule(item.type, Moment::Creation);
  index = stored;
  // The child's stored choice is the layer's default, as if made in this visit: a partner
  // bringing the default back (a crop top after a dress) shows it again instead of
  // overwriting it with the scene's item.
  if (hasStoredChoice() && becomesDefault(item.type)) IndexDefault = stored;
  render->sprite = item.mysprite;
  render->setEnabled(true);
}

void ItemManager::ChangeItem(int indexTmp) {
  if (engine().paused() || passing_) return;
  passOn([&](ItemManager& child) { child.ChangeItem(indexTmp); });
  if (!holds(indexTmp)) return;
  index = indexTmp;
  if (imgs[indexTmp] && becomesDefault(imgs[indexTmp]->type)) IndexDefault = indexTmp;
  show(indexTmp);
}

void ItemManager::AutoChange() {
  if (engine().paused() || passing_) return;
  passOn([](ItemManager& child) { child.AutoChange(); });
  // Steps on and wraps: with 3 items, 2 goes to 0. An empty list gives 0, which holds then
  // refuses.
  index = index < static_cast<int>(imgs.size()) - 1 ? index + 1 : 0;
  if (holds(index)) show(index);
}

bool ItemManager::becomesDefault(LayerCustom::Type type) const {
  // A layer's own choice is its default; a partnered layer's only when it goes over or under
  // its partner (a dress or a crop top is no default to come back to).
  return !OJToSetLayer || type == LayerCustom::Type::Tren || type == LayerCustom::Type::Duoi;
}

void ItemManager::passOn(const std::function<void(ItemManager&)>& change) {
  if (!ChildOJ) return;
  // A chain of dependent layers that loops back here stops instead of recursing for ever.
  passing_ = true;
  change(*ChildOJ);
  passing_ = false;
}

void ItemManager::show(int i) {
  render = object().getComponent<SpriteRenderer>();
  if (render) render->setEnabled(true);
  // An empty entry hides the layer and leaves the partner alone, but is still stored, with effect
  // and sound.
  if (!imgs[i]) {
    if (render) render->setEnabled(false);
  } else {
    if (OJToSetLayer) applyPartnerRule(imgs[i]->type, Moment::Choice);
    if (render) render->sprite = imgs[i]->mysprite;
  }
  store(i);
  spawnEffect();
  if (SoundEff) SoundEff->PlayAudioFinishAction();
}

void ItemManager::ChangeSpriteDefault() {
  if (engine().paused()) return;
  if (!holds(IndexDefault) || !imgs[IndexDefault]) return;
  render = object().getComponent<SpriteRenderer>();
  if (render) {
    render->setEnabled(true);
    render->sprite = imgs[IndexDefault]->mysprite;
  }
  store(IndexDefault);
}

// Looks the component up afresh, because `render` stays null until a change or a restore has
// filled it.
std::shared_ptr<Sprite> ItemManager::GetSprite() const {
  const SpriteRenderer* own = object().getComponent<SpriteRenderer>();
  return own ? own->sprite : nullptr;
}

void ItemManager::applyPartnerRule(LayerCustom::Type type, Moment moment) {
  Object& partner = *OJToSetLayer;
  auto* partnerRender = partner.getComponent<SpriteRenderer>();
  switch (type) {
    case LayerCustom::Type::Tren:
    case LayerCustom::Type::Duoi:
      if (partnerRender) {
        partnerRender->setEnabled(true);
        // With the partner at order 5, a Tren item is drawn at 6 and a Duoi item at 4.
        if (render) render->sortingOrder = partnerRender->sortingOrder + (type == LayerCustom::Type::Tren ? 1 : -1);
      }
      break;
    case LayerCustom::Type::None:
      if (partnerRender) partnerRender->setEnabled(false);
      break;
    case LayerCustom::Type::SetImageDefault:
      // Skipped while restoring: ChangeSpriteDefault also stores its index, which would overwrite
      // the partner's remembered choice.
      if (moment == Moment::Choice)
        if (auto* partnerItems = partner.getComponent<ItemManager>()) partnerItems->ChangeSpriteDefault();
      break;
  }
}

bool ItemManager::hasStoredChoice() const {
  // A missing key reads as 0 too, but only a choice the child made replaces the scene's default.
  for (const auto& [key, value] : engine().prefs().entries())
    if (key == object().name()) return true;
  return false;
}

// The object's name is the whole key, so layers with equal names share one stored index.
void ItemManager::store(int value) { engine().prefs().setInt(object().name(), value); }

void ItemManager::spawnEffect() {
  const int count = static_cast<int>(effs.size());
  if (count == 0) return;
  // With two or more effects the last one is never drawn: the draw's upper bound is count - 1.
  const int pick = count == 1 ? 0 : engine().random().range(0, count - 1);
  if (effs[pick]) engine().instantiate(*effs[pick], object().position(), 0);
}

}  // namespace pimble
