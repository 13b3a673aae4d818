// The desktop's window devices: the browser and the Pictures folder through SDL and the
// environment, pictures kept in the user's cache folder, raster worker threads.
#include <SDL.h>

#include "app/frontend/window_devices.h"
#include "device/sdl/desktop_addresses.h"
#include "device/sdl/desktop_device.h"
#include "device/sdl/picture_cache.h"

namespace pimble {

WindowDevices openWindowDevices() {
  WindowDevices d;
  d.device = std::make_unique<DesktopDevice>(picturesFolder([](const char* name) { return SDL_getenv(name); }));
  if (auto folder = userPictureCacheFolder(SDL_getenv("XDG_CACHE_HOME"), SDL_getenv("HOME"))) {
    auto cache = std::make_shared<const PictureCache>(*folder);
    cache->trim();  // what earlier runs left, above the limit, goes before this one adds more
    d.pictureCache = std::move(cache);
  }
  return d;
}

}  // namespace pimble
