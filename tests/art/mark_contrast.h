#pragma once
// How well a mark the child must find stands out from the skin (or hair) under it, measured on
// headless screenshots as the player sees them.
//
// A scene is shot twice at one moment: as it is, and from a copy of the game's data in which the
// marks being measured are sent under the backdrop (their sprites moved to the bottom of the
// "Background" layer, so nothing else about the scene changes). Every pixel that differs between
// the two pictures is a pixel the mark draws; it belongs to the nearest mark of that name in the
// run's dump, and its contrast is the WCAG ratio of relative luminances (L1 + 0.05) / (L2 + 0.05)
// between the two pictures' colours there. A mark's figure is the contrast that a quarter of its
// drawn pixels reach (its core or its dots), or that half of its rim reaches (an outline all round
// it), whichever is higher; a fringe of a few strong pixels does not count, and a mark that draws
// nothing scores 1.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/media/png.h"
#include "walkthrough/walkthrough.h"

namespace pimble::marks {

namespace fs = std::filesystem;
using nlohmann::json;

// sRGB channel to linear light, and a colour's relative luminance.
inline double linear(uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
inline double luminance(Rgba c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }
inline double contrast(Rgba a, Rgba b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A pixel the mark changes by less than this (in any channel) is a fringe nobody sees.
inline constexpr int kDrawnStep = 16;
// The share of a mark's drawn pixels that must reach its figure.
inline constexpr double kShowingShare = 0.25;

// The width of a mark's rim, in pixels: an outline at least this wide all round shows the mark.
inline constexpr int kRimWidth = 3;

// The contrast that `share` of `contrasts` reach (1 for none).
inline double reachedBy(std::vector<double> contrasts, double share) {
  if (contrasts.empty()) return 1.0;
  std::sort(contrasts.begin(), contrasts.end(), std::greater<>());
  const size_t reach = size_t(std::ceil(double(contrasts.size()) * share));
  return contrasts[std::min(contrasts.size(), std::max<size_t>(reach, 1)) - 1];
}

// The figure of one mark from the contrasts of its drawn pixels and of its rim: a quarter of the
// mark standing out, or most of its rim (an outline round a pale cream or a light drop).
inline double markFigure(const std::vector<double>& drawn, const std::vector<double>& rim = {}) {
  return std::max(reachedBy(drawn, kShowingShare), rim.empty() ? 1.0 : reachedBy(rim, 0.5));
}

inline bool drawnDifferently(Rgba a, Rgba b) {
  return std::abs(a.r - b.r) >= kDrawnStep || std::abs(a.g - b.g) >= kDrawnStep || std::abs(a.b - b.b) >= kDrawnStep;
}

// One moment of a scene and the marks measured then. `walkUntil` > 0 plays the scene's walkthrough
// up to that time (the marks some steps leave); `alsoHidden` are marks under those measured (the
// spots under level 4's pimples) taken away in both pictures.
// The marks of one kind: a label, the names of their objects in the scene data and, where the
// game renames them (a clone, a shown cream), the names they have in the dump.
struct Marks {
  std::string label;
  std::vector<std::string> names;
  std::vector<std::string> shownAs = {};
  const std::vector<std::string>& dumpNames() const { return shownAs.empty() ? names : shownAs; }
};

struct Moment {
  std::string scene;
  double seconds = 1.0;
  bool walk = false;
  std::vector<Marks> marks;
  std::vector<std::string> alsoHidden = {};
};

inline void PrintTo(const Moment& m, std::ostream* os) { *os << m.scene << " at " << m.seconds << " s"; }

// The figure of each mark of one name at one moment in one skin, one per mark in the scene.
struct Figures {
  std::string mark;
  int skin = 0;
  std::vector<double> perMark;
  double lowest() const { return perMark.empty() ? 1.0 : *std::min_element(perMark.begin(), perMark.end()); }
  double highest() const { return perMark.empty() ? 1.0 : *std::max_element(perMark.begin(), perMark.end()); }
};

// A data folder that is the game's own except one scene, in which objects named in `hidden` draw
// under the backdrop.
class HiddenMarksData {
 public:
  HiddenMarksData(const std::string& scene, const std::set<std::string>& hidden, const std::string& label)
      : dir_(fs::temp_directory_path() / ("pimble-marks-" + label + "-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "scenes");
    for (const auto& entry : fs::directory_iterator(PIMBLE_GAME_DATA_DIR))
      if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), dir_ / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(fs::path(PIMBLE_GAME_DATA_DIR) / "scenes"))
      if (entry.path().stem() != scene) fs::create_symlink(entry.path(), dir_ / "scenes" / entry.path().filename());
    std::ifstream in(fs::path(PIMBLE_GAME_DATA_DIR) / "scenes" / (scene + ".json"));
    json data = json::parse(in);
    for (json& o : data["objects"]) sendUnder(o, hidden);
    std::ofstream(dir_ / "scenes" / (scene + ".json")) << data.dump();
  }
  ~HiddenMarksData() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  HiddenMarksData(const HiddenMarksData&) = delete;
  HiddenMarksData& operator=(const HiddenMarksData&) = delete;
  const fs::path& path() const { return dir_; }

 private:
  static void sendUnder(json& o, const std::set<std::string>& hidden) {
    if (o.contains("name") && hidden.count(o["name"].get<std::string>()) && o.contains("components"))
      for (json& c : o["components"])
        if (c.value("type", "") == "SpriteRenderer") {
          c["sortingLayerName"] = "Background";
          c["sortingOrder"] = -30000;
        }
    if (o.contains("children"))
      for (json& child : o["children"]) sendUnder(child, hidden);
  }
  fs::path dir_;
};

// Shoots `moment` in `skin` with the data in `data` and hands back the picture and the dump.
inline std::optional<Texture> shoot(const Moment& moment, int skin, const fs::path& data, json& dump) {
  walkthrough::Player player(moment.scene);
  player.presetPrefs({{"Mauda_Character", skin}, {"CharacterChosen", 1}});
  const fs::path shot = player.folder() / "shot.png";
  std::string input = "/dev/null";
  if (moment.walk) input = player.inputBefore(moment.seconds);
  std::ostringstream args;
  args << "--headless --network offline --scene '" << moment.scene << "' --seconds " << moment.seconds
       << " --input '" << input << "' --data '" << data.string() << "' --screenshot '" << shot.string() << "'";
  dump = player.run(args.str());
  return loadPngFile(shot.string());
}

// The world places of the drawn marks named `name` in a dump, as picture coordinates (the
// 600 x 1000 frame, 100 pixels a unit, row 0 at the bottom).
inline std::vector<std::pair<double, double>> placesOf(const json& dump, const std::vector<std::string>& names) {
  std::vector<std::pair<double, double>> places;
  for (const json& o : dump.value("objects", json::array()))
    if (std::find(names.begin(), names.end(), o["name"].get<std::string>()) != names.end() && o["activeInHierarchy"] == true && o.value("spriteEnabled", false))
      places.emplace_back(300 + 100 * o["position"][0].get<double>(), 500 + 100 * o["position"][1].get<double>());
  return places;
}

// Every mark of the moment, measured in `skin`.
inline std::vector<Figures> measure(const Moment& moment, int skin) {
  std::vector<Figures> out;
  const std::set<std::string> under(moment.alsoHidden.begin(), moment.alsoHidden.end());
  const std::string label = moment.scene + "-" + std::to_string(int(moment.seconds * 100)) + "-" + std::to_string(skin);
  std::optional<HiddenMarksData> base;
  if (!under.empty()) base.emplace(moment.scene, under, label + "-base");
  json dump;
  const std::optional<Texture> seen = shoot(moment, skin, base ? base->path() : fs::path(PIMBLE_GAME_DATA_DIR), dump);
  if (!seen) {
    ADD_FAILURE() << "no screenshot of " << moment.scene;
    return out;
  }
  for (const Marks& mark : moment.marks) {
    std::set<std::string> hidden = under;
    hidden.insert(mark.names.begin(), mark.names.end());
    const HiddenMarksData without(moment.scene, hidden, label + "-" + mark.label);
    json ignored;
    const std::optional<Texture> skinOnly = shoot(moment, skin, without.path(), ignored);
    Figures figures{mark.label, skin, {}};
    const auto places = placesOf(dump, mark.dumpNames());
    if (!skinOnly || places.empty()) {
      ADD_FAILURE() << moment.scene << ": no " << mark.label << " to measure at " << moment.seconds << " s";
      out.push_back(figures);
      continue;
    }
    // Each drawn pixel belongs to the nearest mark; its rim is what lies within kRimWidth of a pixel
    // no mark draws (where two marks touch, neither has a rim).
    const int w = seen->width(), h = seen->height();
    std::vector<int> owner(size_t(w) * h, -1);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (!drawnDifferently(seen->getPixel(x, y), skinOnly->getPixel(x, y))) continue;
        double best = 1e18;
        for (size_t i = 0; i < places.size(); ++i) {
          const double dx = places[i].first - x, dy = places[i].second - y, d = dx * dx + dy * dy;
          if (d < best) best = d, owner[size_t(y) * w + x] = int(i);
        }
      }
    std::vector<std::vector<double>> pixels(places.size()), rims(places.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int i = owner[size_t(y) * w + x];
        if (i < 0) continue;
        const double c = contrast(seen->getPixel(x, y), skinOnly->getPixel(x, y));
        pixels[i].push_back(c);
        bool rim = false;
        for (int dy = -kRimWidth; dy <= kRimWidth && !rim; ++dy)
          for (int dx = -kRimWidth; dx <= kRimWidth && !rim; ++dx) {
            const int nx = x + dx, ny = y + dy;
            rim = nx < 0 || ny < 0 || nx >= w || ny >= h || owner[size_t(ny) * w + nx] < 0;
          }
        if (rim) rims[i].push_back(c);
      }
    for (size_t i = 0; i < places.size(); ++i) figures.perMark.push_back(markFigure(pixels[i], rims[i]));
    out.push_back(figures);
  }
  return out;
}

}  // namespace pimble::marks
