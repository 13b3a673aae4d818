#pragma once
// Where a photo goes: "/mnt/sdcard/Pimbletot:_" + the local time as "hhmmssMMddyyyy" + ".png".
// The 12-hour clock and the one-second step let two photos meet on one name, so a name already
// taken gets "-2", "-3", ... before ".png" and an earlier photo is never replaced.
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace pimble {

inline constexpr const char* kPhotoFolderAndPrefix = "/mnt/sdcard/Pimbletot:_";
inline constexpr const char* kPhotoTimePattern = "hhmmssMMddyyyy";

// The first free name for a photo taken at `moment`; nullopt when even the last numbered name
// is taken (the storage is full of this second's photos).
std::optional<std::string> freePhotoPath(const std::tm& moment, const std::function<bool(const std::string&)>& taken);

}  // namespace pimble
