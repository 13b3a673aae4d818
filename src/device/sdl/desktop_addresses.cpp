/*
 * Translates phone addresses and paths into desktop ones by plain string work, reading only the
 * environment and the user-dirs.dirs file. desktopAddress filters an address before
 * storeWebAddress rewrites it. picturesFolder finds the folder that desktopPathFor then joins to a
 * photo's name. Input that does not fit yields nullopt, which callers must take as a refusal.
 */
#include "device/sdl/desktop_addresses.h"

#include <fstream>

#include "engine/services/device_services.h"

namespace pimble {
namespace {

constexpr const char* kStoreScheme = "market://";
constexpr const char* kStoreWeb = "https://play.google.com/store/";
constexpr const char* kSdCard = "/mnt/sdcard/";

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool absolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs; "$HOME/" is the only expansion it uses.
std::optional<std::string> fromUserDirs(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    const size_t start = line.find_first_not_of(" \t");
    // Comment lines start with # and so fail the key test.
    if (start == std::string::npos || !startsWith(line.substr(start), key)) continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    // Both quotes are required; a line with anything but spaces or a carriage return after the
    // closing quote is passed over.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    if (startsWith(value, "$HOME")) {
      if (home.empty()) continue;
      // 5 is the length of "$HOME", so the slash is kept: "$HOME/Bilder" with home /home/u becomes
      // /home/u/Bilder.
      value = home + value.substr(5);
    }
    // The home folder itself means "no separate folder" there.
    if (absolute(value) && value != home && value != home + "/") return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> storeWebAddress(const std::string& url) {
  if (!startsWith(url, kStoreScheme)) return std::nullopt;
  const std::string rest = url.substr(std::char_traits<char>::length(kStoreScheme));
  if (startsWith(rest, "details?id=") || startsWith(rest, "dev?id=") || startsWith(rest, "developer?id="))
    return std::string(kStoreWeb) + "apps/" + rest;
  if (startsWith(rest, "search?q=")) return std::string(kStoreWeb) + rest;
  return std::nullopt;
}

std::optional<std::string> desktopAddress(const std::string& url) {
  // The general check comes first, so store addresses must pass it as well.
  if (!isOpenableUrl(url)) return std::nullopt;
  if (startsWith(url, kStoreScheme)) return storeWebAddress(url);
  return url;
}

std::string picturesFolder(const EnvironmentLookup& env) {
  auto get = [&](const char* name) -> std::string {
    const char* v = env ? env(name) : nullptr;
    return v ? std::string(v) : std::string();
  };
  if (const std::string direct = get("XDG_PICTURES_DIR"); absolute(direct)) return direct;
  const std::string home = get("HOME");
  std::string config = get("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is treated like an unset one.
  if (!absolute(config) && absolute(home)) config = home + "/.config";
  if (absolute(config))
    if (auto named = fromUserDirs(config + "/user-dirs.dirs", absolute(home) ? home : std::string())) return *named;
  if (absolute(home)) return home + "/Pictures";
  return "Pictures";
}

std::optional<std::string> desktopPathFor(const std::string& devicePath, const std::string& pictures) {
  if (!startsWith(devicePath, kSdCard) || pictures.empty()) return std::nullopt;
  const std::string name = devicePath.substr(std::char_traits<char>::length(kSdCard));
  // Refusing slashes and dot names keeps the file directly inside `pictures`: "/mnt/sdcard/a.png"
  // is accepted, "/mnt/sdcard/x/a.png" is not. Linux file systems commonly limit a name to 255
  // bytes.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos || name.size() > 255)
    return std::nullopt;
  return pictures.back() == '/' ? pictures + name : pictures + "/" + name;
}

}  // namespace pimble
