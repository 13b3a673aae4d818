#include "flow/get_type_character.h"

#include "flow/stored_progress.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace pimble {

void getTypeCharacter::describe(ClassBuilder<getTypeCharacter>& c) {
  c.field("imgsType", &getTypeCharacter::imgsType).field("onceChosen", &getTypeCharacter::onceChosen);
}

void getTypeCharacter::awake() {
  const int skin = engine().prefs().getInt(progress::kCharacter);
  // A skin other than the first was chosen, or the choice was stored.
  const bool chosen = skin != 0 || engine().prefs().getInt(progress::kCharacterChosen) == 1;
  if (onceChosen && !chosen) return;
  // A skin outside the list leaves the picture as the scene made it.
  if (skin < 0 || static_cast<size_t>(skin) >= imgsType.size()) return;
  if (auto* renderer = object().getComponent<SpriteRenderer>()) renderer->sprite = imgsType[static_cast<size_t>(skin)];
}

}  // namespace pimble
