#include "photo/capture.h"

#include "photo/photo_name.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/core/clock.h"
#include "engine/services/device_services.h"
#include "engine/scene/engine.h"
#include "engine/media/png.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

namespace pimble {

void Capture::describe(ClassBuilder<Capture>& c) {
  c.field("camera", &Capture::camera)
      .field("imgKhunghinh", &Capture::imgKhunghinh)
      .field("renderTexture", &Capture::renderTexture)
      .field("Khunghinh", &Capture::Khunghinh)
      .field("eff", &Capture::eff)
      .field("ani", &Capture::ani)
      .field("popupFinish", &Capture::popupFinish)
      .field("GrBT", &Capture::GrBT);
  c.method("save", &Capture::save);
}

void Capture::onPointerDown() {
  if (!engine().paused()) Press();
}

void Capture::Press() {
  // Without its camera or target the button takes no photo, and hides nothing it cannot bring back.
  if (!camera || !renderTexture) return;
  if (GrBT) GrBT->setActive(false);
  if (Object* screen = engine().find("BGScreen")) engine().sendMessage(*screen, "PlayAudioCap");
  // All bits set, so no layer is masked out of the photo.
  camera->cullingMask = -1;
  Texture& target = *renderTexture.texture;
  camera->targetTexture = renderTexture.texture;
  camera->render();
  // The photo is opaque: what the camera drew, with every pixel's alpha full, as it is saved.
  auto shot = std::make_shared<Texture>(target.width(), target.height());
  // A copy, because the next press renders into the same target again; a photo already taken keeps
  // its own pixels.
  std::vector<Rgba> pixels = target.pixels();
  for (Rgba& p : pixels) p.a = 255;
  shot->setPixels(std::move(pixels));
  shot->apply();
  screenShot = std::move(shot);
  if (imgKhunghinh) imgKhunghinh->sprite = Sprite::make(screenShot, Vec2{0.5f, 0.5f});
  // Detached again, so later renders of this camera do not land in the photo target.
  camera->targetTexture = nullptr;
  if (Khunghinh) Khunghinh->setActive(true);
}

void Capture::save() {
  if (!startWrite()) comeBackUnsaved();
  if (Khunghinh) Khunghinh->setActive(false);
}

bool Capture::startWrite() {
  if (!screenShot) return false;
  DeviceServices& device = engine().device();
  const std::optional<std::string> path =
      freePhotoPath(engine().clock().localNow(), [&device](const std::string& p) { return device.fileExists(p); });
  if (!path) {
    engine().log("photo not saved: no free name left for this second");
    return false;
  }
  // Encoding takes a few frames' time: it runs aside with the write, on a photo nobody changes
  // (a new press makes a new one). The celebration waits until the photo is on the disk.
  std::shared_ptr<const Texture> shot = screenShot;
  Handle<Capture> self(this);
  engine().writeFileAside(
      *path, [shot] { return encodePng(*shot, PngChannels::Rgb); },
      [self, file = *path](bool written) {
        if (!self) return;
        if (written) {
          self->celebrate();
        } else {
          self->engine().log("photo not saved: " + file);
          self->comeBackUnsaved();
        }
      });
  return true;
}

void Capture::comeBackUnsaved() {
  if (GrBT) GrBT->setActive(true);  // nothing was stored: no cheer, the buttons simply come back
}

// Each part is optional: a handle left unset, or no "BGScreen" object, skips only its own step.
void Capture::celebrate() {
  if (Object* screen = engine().find("BGScreen")) engine().sendMessage(*screen, "PlayAudioCapSucess");
  if (eff) engine().instantiate(*eff);
  if (ani) ani->setEnabled(true);
  if (popupFinish) popupFinish->setActive(true);
  if (GrBT) GrBT->setActive(true);
}

}  // namespace pimble
