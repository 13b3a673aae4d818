#pragma once
// What a window's game reaches besides SDL's drawing, sound and events, which differs between
// the desktop (src/app/frontend/desktop_devices.cpp) and the browser (src/device/web/): one of
// the two definitions of openWindowDevices is built into the program.
#include <memory>

#include "engine/services/device_services.h"

namespace pimble {

class PictureCache;

struct WindowDevices {
  std::unique_ptr<DeviceServices> device;           // addresses, photos, quitting
  std::shared_ptr<const PictureCache> pictureCache;  // pictures rasterised before; may be null
  int rasterThreads = 2;                             // 0: rasterise on the game's thread
};

WindowDevices openWindowDevices();

}  // namespace pimble
