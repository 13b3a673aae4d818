#pragma once
// The browser's device facilities: addresses open in a new tab (store addresses as the store's
// web page), photos are kept in the page's persistent storage and offered as a PNG download
// under the phone's file name, quitting ends the page's game.
#include "device/sdl/desktop_device.h"

namespace pimble {

class WebDevice : public DesktopDevice {
 public:
  // `photos`: the folder in the page's storage (under the IndexedDB mount) that keeps photos.
  explicit WebDevice(std::string photos);

  bool writeFile(const std::string& path, std::span<const uint8_t> bytes) override;
  // The page's storage is no folder a grown-up can open: what they get is the download.
  TextArgument photoPlace() const override { return {"corner.photos.browser", true}; }
  // In line: the page has no worker threads, and the C++ library's std::async, refused a
  // thread, waits for good for work that never starts.
  std::future<bool> runAside(std::function<bool()> work) override { return DeviceServices::runAside(std::move(work)); }
};

}  // namespace pimble
