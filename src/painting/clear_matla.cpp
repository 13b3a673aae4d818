/*
 * A press copies this tool's settings into the paint surface and raises check; the surface then
 * does the painting in its own update, while this update only polls the coverage. Reaching the
 * threshold runs one of two endings, which lowers check so that it runs once per press. A release
 * also lowers check and sets the surface to rest.
 */
#include "painting/clear_matla.h"

#include <sstream>

#include "cleaning/care_step.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "interaction/sound_guard.h"
#include "painting/paint.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "tool_actions/action_sound.h"

namespace pimble {

void ClearMatla::describe(ClassBuilder<ClearMatla>& c) {
  c.field("MyPaint", &ClearMatla::MyPaint)
      .field("PositionBegin", &ClearMatla::PositionBegin)
      .field("Next", &ClearMatla::Next)
      .field("ParticlesFinish", &ClearMatla::ParticlesFinish)
      .field("RectPaint", &ClearMatla::RectPaint)
      .field("R", &ClearMatla::R)
      .field("myType", &ClearMatla::myType)
      .field("TargetTexture", &ClearMatla::TargetTexture)
      .field("FinishGr", &ClearMatla::FinishGr)
      .field("effWater", &ClearMatla::effWater)
      .field("Gr_water", &ClearMatla::Gr_water)
      .field("CurrentGR", &ClearMatla::CurrentGR)
      .field("NextGr", &ClearMatla::NextGr)
      .field("VetBanFace", &ClearMatla::VetBanFace)
      .field("audioeff", &ClearMatla::audioeff)
      .field("IsLoopSound", &ClearMatla::IsLoopSound);
  c.method("CheckFinishMyGr", &ClearMatla::CheckFinishMyGr);
}

void ClearMatla::onPointerDown() {
  if (engine().paused()) return;
  if (Object* music = engine().find("BG")) engine().sendMessage(*music, "PlayAudioClick");
  // A disabled step still clicks, and does nothing more.
  if (!enabled() || !MyPaint) return;
  // Written again on every press, so the surface works with the point, box and radius of the tool
  // pressed last.
  MyPaint->SetTargetBegin(PositionBegin.get());
  MyPaint->RectPaint = RectPaint;
  MyPaint->R = float(R);
  if (myType == PaintType::Draw) {
    // Inside this class a bare PaintType means the nested enum, which has no Default; the
    // surface's own enum needs the namespace in front.
    MyPaint->myType = pimble::PaintType::Draw;
    MyPaint->SetTargetTexture(TargetTexture);
  } else {
    MyPaint->myType = pimble::PaintType::Clear;
  }
  check = true;
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audioeff, {.loop = IsLoopSound});
  if (effWater) effWater->setActive(true);
}

void ClearMatla::update() {
  if (engine().paused() || !check || !MyPaint) return;
  // Coverage is relative to the pixels counted at the surface's awake. With 1000 counted, Draw
  // ends at 990 visible (99) but not at 989 (98.9), and Clear ends at 20 (2).
  if (MyPaint->CheckPixel() >= 99 && myType == PaintType::Draw) {
    finishDraw();
    return;
  }
  if (MyPaint->CheckPixel() <= 2 && myType == PaintType::Clear) finishClear();
}

// The action sound is not stopped here, unlike in finishClear; the release does that.
void ClearMatla::finishDraw() {
  if (VetBanFace) engine().destroy(VetBanFace.get());
  care::spawnEffect(engine(), ParticlesFinish, object().position());
  care::playSceneFinishingSound(engine());
  care::parkTool(object().getComponent<DrapItem>());
  check = false;
  // The last 1 % too: a finished mask has no bare patch where the brush never quite reached.
  MyPaint->DrawAll();
  if (Next) Next->Active();
}

void ClearMatla::finishClear() {
  if (effWater) effWater->setActive(false);
  if (Gr_water) Gr_water->setActive(true);
  stopActionSound(*this);
  care::playSceneFinishingSound(engine());
  care::spawnEffect(engine(), ParticlesFinish, object().position());
  care::parkTool(object().getComponent<DrapItem>());
  check = false;
  // Whatever is left of the mask goes at once, the last 2 % too.
  MyPaint->ClearAll();
  // The handover waits 1.1 seconds after the wipe, whereas a finished drawing activates Next at
  // once.
  invoke("CheckFinishMyGr", 1.1f);
}

void ClearMatla::CheckFinishMyGr() {
  if (engine().paused()) return;
  // FinishGr chooses between the two handovers: false activates the next tool, true swaps the
  // groups and leaves Next alone.
  if (!FinishGr) {
    if (Next) Next->Active();
    return;
  }
  if (CurrentGR) engine().destroy(CurrentGR.get());
  if (NextGr) NextGr->setActive(true);
}

void ClearMatla::onPointerUp() {
  // Comes before the enabled test, so a step disabled during the press still has its sound
  // stopped.
  stopActionSound(*this);
  if (!enabled()) return;
  if (MyPaint) {
    MyPaint->myType = pimble::PaintType::Default;
    std::ostringstream coverage;
    coverage << MyPaint->CheckPixel();
    engine().log(coverage.str());
  }
  check = false;
  if (effWater) effWater->setActive(false);
}

}  // namespace pimble
