#pragma once
// The desktop's device facilities: addresses open in the browser (store addresses as the
// store's web page, never through a shell), photos land in the user's Pictures folder, quitting
// ends the window's loop.
#include <functional>
#include <string>

#include "engine/services/device_services.h"
#include "engine/storage/disk.h"

namespace pimble {

class DesktopDevice : public DeviceServices {
 public:
  // Hands an address to the system's handler; false when it could not.
  using Opener = std::function<bool(const std::string& address)>;

  // SDL_OpenURL: execs the desktop's opener with the address as its one argument.
  static bool openWithSdl(const std::string& address);

  explicit DesktopDevice(std::string picturesFolder, Opener opener = openWithSdl, Disk& disk = systemDisk());

  void openUrl(const std::string& url) override;
  void quit() override { quit_ = true; }
  // Only the phone's photo path is written (see desktopPathFor), as a new file that is on the
  // disk before this returns true and that never replaces anything (writeNewFileDurably). May
  // run on a worker thread.
  bool writeFile(const std::string& path, std::span<const uint8_t> bytes) override;
  // On a thread of its own: a photo's encoding and write take longer than a frame. Unless
  // writes are kept in line (the headless runner, whose game time must not hang on the disk's).
  std::future<bool> runAside(std::function<bool()> work) override;
  void keepWritesInLine() { inLine_ = true; }
  // Anything at the name counts, a link to nowhere too: a photo is never written through it.
  bool fileExists(const std::string& path) const override;
  bool isDevice() const override { return true; }
  bool quitRequested() const override { return quit_; }
  TextArgument photoPlace() const override { return {pictures_, false}; }

  const std::string& pictures() const { return pictures_; }

 private:
  std::string pictures_;
  Opener opener_;
  Disk& disk_;
  bool inLine_ = false;
  bool quit_ = false;
};

}  // namespace pimble
