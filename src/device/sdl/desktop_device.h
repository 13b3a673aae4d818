#pragma once
// The desktop's device facilities: addresses open in the browser (store addresses as the
// store's web page, never through a shell), photos land in the user's Pictures folder, quitting
// ends the window's loop.
#include <functional>
#include <string>

#include "engine/services/device_services.h"

namespace pimble {

class DesktopDevice : public DeviceServices {
 public:
  // Hands an address to the system's handler; false when it could not.
  using Opener = std::function<bool(const std::string& address)>;

  // SDL_OpenURL: execs the desktop's opener with the address as its one argument.
  static bool openWithSdl(const std::string& address);

  explicit DesktopDevice(std::string picturesFolder, Opener opener = openWithSdl);

  void openUrl(const std::string& url) override;
  void quit() override { quit_ = true; }
  // Only the phone's photo path is written (see desktopPathFor), through a temporary file so a
  // half-written photo never appears.
  bool writeFile(const std::string& path, std::span<const uint8_t> bytes) override;
  bool fileExists(const std::string& path) const override;
  bool isDevice() const override { return true; }
  bool quitRequested() const override { return quit_; }

  const std::string& pictures() const { return pictures_; }

 private:
  std::string pictures_;
  Opener opener_;
  bool quit_ = false;
};

}  // namespace pimble
