/*
 * Adapts the desktop device to the page: addresses go to the page's script, and a file that the
 * desktop code has written is then saved to lasting storage and offered as a download. A failed
 * write skips both steps.
 */
#include "device/web/web_device.h"

#include <filesystem>

#include "device/sdl/desktop_addresses.h"
#include "device/web/web_bridge.h"

namespace pimble {

WebDevice::WebDevice(std::string photos)
    : DesktopDevice(std::move(photos), [](const std::string& address) {
        // The page call gives no result, so opening always counts as done.
        pimble_web_open_address(address.c_str());
        return true;
      }) {}

bool WebDevice::writeFile(const std::string& path, std::span<const uint8_t> bytes) {
  if (!DesktopDevice::writeFile(path, bytes)) return false;
  // Written whole (through a partial file and a rename); kept, then offered.
  const std::optional<std::string> file = desktopPathFor(path, pictures());
  pimble_web_save_storage();
  pimble_web_offer_download(file->c_str(), std::filesystem::path(*file).filename().c_str());
  return true;
}

}  // namespace pimble
