// The browser page's window devices: the web device, no picture cache (the page's memory is
// all there is), and pictures rasterised on the game's thread between frames, since a page
// served without cross-origin isolation has no worker threads.
#include "app/frontend/window_devices.h"
#include "device/web/web_device.h"
#include "device/web/web_paths.h"

namespace pimble {

WindowDevices openWindowDevices() {
  WindowDevices d;
  d.device = std::make_unique<WebDevice>(std::string(kWebPhotosFolder));
  d.rasterThreads = 0;
  return d;
}

}  // namespace pimble
