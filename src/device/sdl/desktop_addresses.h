#pragma once
// What a desktop makes of the game's device requests: store addresses become the store's web
// pages, and the phone's picture folder becomes the user's Pictures folder.
#include <functional>
#include <optional>
#include <string>

namespace pimble {

// "market://details?id=X" → "https://play.google.com/store/apps/details?id=X", and likewise
// the store's search and developer pages; nullopt for anything else.
std::optional<std::string> storeWebAddress(const std::string& url);
// The address a desktop browser opens for `url`: a web address as it is, a store address as
// the store's page; nullopt when it must not be opened (see isOpenableUrl).
std::optional<std::string> desktopAddress(const std::string& url);

// Reads one environment variable; null when unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// $XDG_PICTURES_DIR, else the one named in $XDG_CONFIG_HOME/user-dirs.dirs (or
// ~/.config/user-dirs.dirs), else ~/Pictures; "Pictures" under the working folder when there
// is no home.
std::string picturesFolder(const EnvironmentLookup& env);

// The phone's photo path "/mnt/sdcard/<name>" as the same file name in `pictures`; nullopt for
// any other path or a name that is not a plain file name.
std::optional<std::string> desktopPathFor(const std::string& devicePath, const std::string& pictures);

}  // namespace pimble
