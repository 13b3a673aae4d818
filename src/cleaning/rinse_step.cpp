#include "cleaning/rinse_step.h"

#include "interaction/drap_item.h"
#include "interaction/soap_destroy.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"

namespace pimble {

bool RinseStep::isBubble(const Object& other) const { return !TagClean.empty() && other.tag() == TagClean; }

void RinseStep::onTriggerStay2D(Collider2D& other) {
  Object& bubble = other.object();
  if (!isBubble(bubble)) return;
  if (HelpTarget && HelpTarget->activeInHierarchy()) HelpTarget->setActive(false);
  Check = true;
  // SoapDestroy takes one notch per frame however many physics steps raised the flag.
  if (auto* soap = bubble.getComponent<SoapDestroy>()) soap->IsDestroy = true;
}

void RinseStep::onTriggerExit2D(Collider2D& other) {
  if (!isBubble(other.object())) return;
  if (auto* soap = other.object().getComponent<SoapDestroy>()) soap->IsDestroy = false;
}

void RinseStep::update() {
  if (engine().paused() || !Check) return;
  // A small bubble still shrinking holds the step open until it has removed itself.
  if (engine().findWithTag(TagClean)) return;
  complete();
}

void RinseStep::finishRinse(bool removeTool) {
  care::playFinishingSound(SoundPlay.get());
  Check = false;
  if (eff) care::spawnEffectAt(engine(), eff, TransformEff);
  if (Parent) care::stopAndSlideBack(Parent->object(), removeTool);
  if (effDrap) effDrap->setActive(false);
}

}  // namespace pimble
