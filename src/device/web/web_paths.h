#pragma once
// Where the page keeps what lasts: one folder mounted on IndexedDB (see the page's script).
namespace pimble {

inline constexpr const char* kWebStorage = "/persist";
inline constexpr const char* kWebPreferences = "/persist/prefs.txt";
inline constexpr const char* kWebPhotosFolder = "/persist/photos";

}  // namespace pimble
