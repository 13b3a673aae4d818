#include "device/sdl/desktop_device.h"

#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "device/sdl/desktop_addresses.h"

namespace pimble {

bool DesktopDevice::openWithSdl(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

DesktopDevice::DesktopDevice(std::string picturesFolder, Opener opener)
    : pictures_(std::move(picturesFolder)), opener_(std::move(opener)) {}

void DesktopDevice::openUrl(const std::string& url) {
  if (const std::optional<std::string> address = desktopAddress(url); address && opener_) opener_(*address);
}

bool DesktopDevice::writeFile(const std::string& path, std::span<const uint8_t> bytes) {
  const std::optional<std::string> file = desktopPathFor(path, pictures_);
  if (!file) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(*file).parent_path(), ec);
  const std::string partial = *file + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) {
      out.close();
      fs::remove(partial, ec);
      return false;
    }
  }
  fs::rename(partial, *file, ec);
  if (!ec) return true;
  std::error_code ignored;
  fs::remove(partial, ignored);
  return false;
}

bool DesktopDevice::fileExists(const std::string& path) const {
  const std::optional<std::string> file = desktopPathFor(path, pictures_);
  std::error_code ec;
  return file && std::filesystem::exists(*file, ec);
}

}  // namespace pimble
