/*
 * Builds a photo path from a time stamp and numbers it until the caller's `taken` test lets one
 * through.
 */
#include "photo/photo_name.h"

#include "engine/core/clock.h"

namespace pimble {

std::optional<std::string> freePhotoPath(const std::tm& moment, const std::function<bool(const std::string&)>& taken) {
  constexpr int kMostPerName = 1000;
  const std::string stem = kPhotoFolderAndPrefix + formatDateTime(moment, kPhotoTimePattern);
  for (int n = 1; n <= kMostPerName; ++n) {
    std::string path = stem;
    // n = 1 gives the plain name, n = 2 ends in "-2", and the last try in "-1000".
    if (n > 1) path.append("-").append(std::to_string(n));
    path.append(".png");
    if (!taken(path)) return path;
  }
  return std::nullopt;
}

}  // namespace pimble
