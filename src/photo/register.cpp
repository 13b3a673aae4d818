/*
 * Adds the photo components to the registry; the string given with each is the name it is
 * registered under.
 */
#include "game/subsystems.h"
#include "photo/capture.h"
#include "photo/close_capture.h"
#include "photo/save_img.h"
#include "engine/scene/registry.h"

namespace pimble {

void registerPhotoComponents(Registry& registry) {
  registry.add<Capture>("Capture");
  registry.add<SaveImg>("SaveImg");
  registry.add<CloseCapture>("CloseCapture");
}

}  // namespace pimble
