#pragma once
// What the dress-up walkthroughs read back: the photo a run saved (written into the run's own
// folder by --pictures) and what a layer shows.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/png.h"
#include "walkthrough/walkthrough.h"

namespace pimble::walkthrough {

inline std::string picturesArgs(const Player& player) {
  return "--pictures '" + (player.folder() / "pictures").string() + "'";
}

// The photos the run wrote, as the dump's `files` names them, decoded from the run's folder.
inline std::vector<std::optional<Texture>> savedPhotos(const json& dump, const Player& player) {
  std::vector<std::optional<Texture>> out;
  if (!dump.contains("files")) return out;
  const std::string sdcard = "/mnt/sdcard/";
  for (const json& f : dump["files"]) {
    const std::string path = f["file"];
    if (path.rfind(sdcard, 0) != 0) continue;
    std::ifstream in(player.folder() / "pictures" / path.substr(sdcard.size()), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out.push_back(decodePng(bytes));
  }
  return out;
}

// The picture a layer shows ("" when it shows nothing), by its path in the scene.
inline std::string shows(const json& dump, const std::string& path) {
  const json* o = object(dump, path);
  if (!o || !o->contains("sprite") || (*o)["sprite"].is_null()) return "";
  return (*o)["sprite"];
}

}  // namespace pimble::walkthrough
