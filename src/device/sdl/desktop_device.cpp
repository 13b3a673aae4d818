/*
 * Carries out the game's device requests on a desktop. Addresses and photo paths first go through
 * desktop_addresses, and one that it refuses is neither opened nor written.
 */
#include "device/sdl/desktop_device.h"

#include <filesystem>

#include <SDL.h>

#include "device/sdl/desktop_addresses.h"
#include "engine/storage/durable_file.h"

namespace pimble {

bool DesktopDevice::openWithSdl(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

DesktopDevice::DesktopDevice(std::string picturesFolder, Opener opener, Disk& disk)
    : pictures_(std::move(picturesFolder)), opener_(std::move(opener)), disk_(disk) {}

void DesktopDevice::openUrl(const std::string& url) {
  if (const std::optional<std::string> address = desktopAddress(url); address && opener_) opener_(*address);
}

bool DesktopDevice::writeFile(const std::string& path, std::span<const uint8_t> bytes) {
  const std::optional<std::string> file = desktopPathFor(path, pictures_);
  if (!file) return false;
  std::string error;
  return writeNewFileDurably(*file, bytes, error, disk_);
}

std::future<bool> DesktopDevice::runAside(std::function<bool()> work) {
  if (inLine_) return DeviceServices::runAside(std::move(work));
  try {
    // The future from std::async waits for its thread when destroyed, so a caller that drops it at
    // once blocks until the work is done.
    return std::async(std::launch::async, std::move(work));
  } catch (const std::system_error&) {
    return DeviceServices::runAside(std::move(work));  // no thread to be had: at once, then
  }
}

bool DesktopDevice::fileExists(const std::string& path) const {
  const std::optional<std::string> file = desktopPathFor(path, pictures_);
  std::error_code ec;
  // symlink_status looks at a link itself, not its target. Errors other than "not found" also
  // count as existing, so a name that cannot be checked is taken as occupied.
  return file && std::filesystem::symlink_status(*file, ec).type() != std::filesystem::file_type::not_found;
}

}  // namespace pimble
