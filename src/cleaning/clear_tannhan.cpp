/*
 * Fades a touched mark by contact alone and finishes on the first one worn down. onTriggerStay2D
 * filters by name, plays the rub sound and fades; when fadeMark reports the limit, complete ends
 * the sound, cheers, removes the mark and schedules Next. While the engine is paused a contact
 * does nothing.
 */
#include "cleaning/clear_tannhan.h"

#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"

namespace pimble {

void ClearTannhan::describe(ClassBuilder<ClearTannhan>& c) {
  c.field("nameTarget", &ClearTannhan::nameTarget)
      .field("Parent", &ClearTannhan::Parent)
      .field("NextItem", &ClearTannhan::NextItem)
      .field("eff", &ClearTannhan::eff)
      .field("audioClean", &ClearTannhan::audioClean);
  c.method("PlayAudioClean", &ClearTannhan::PlayAudioClean).method("Next", &ClearTannhan::Next);
}

void ClearTannhan::PlayAudioClean() { care::playCleanSound(*this, audioClean); }

void ClearTannhan::onTriggerStay2D(Collider2D& other) {
  if (engine().paused()) return;
  Object& mark = other.object();
  if (!care::isMark(mark, nameTarget)) return;
  PlayAudioClean();
  // From alpha 1 to 0.3 at 0.005 a step takes about 140 contact steps.
  if (care::fadeMark(mark, kFade)) complete(mark);
}

void ClearTannhan::complete(Object& mark) {
  if (auto* player = object().getComponent<AudioSource>()) player->stop();
  care::playSceneFinishingSound(engine());
  care::removeMark(mark);
  if (eff) engine().instantiate(*eff);  // where the template itself stands
  care::parkTool(Parent.get());
  invoke("Next", 1);
}

void ClearTannhan::Next() {
  if (NextItem) NextItem->Active();
}

}  // namespace pimble
