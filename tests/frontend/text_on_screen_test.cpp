// The words for grown-ups through SDL_ttf: every shipped text fits its box in every language and
// keeps clear of the buttons beside it, no button hides under the banner, and the quit dialog's
// question shows in the headless screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/runner/command_line.h"
#include "app/runner/headless_runner.h"
#include "engine/media/font.h"
#include "engine/media/png.h"
#include "device/sdl/ad_layout.h"
#include "device/sdl/ttf_font.h"
#include "engine/services/ads.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_label.h"
#include "engine/media/text_layout.h"
#include "engine/core/text_table.h"
#include "sdl_test_support.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
const std::string kGameData = PIMBLE_GAME_DATA_DIR;

int px(float units) { return int(std::lround(units * Sprite::kPixelsPerUnit)); }

// Every TextLabel written in the game's scenes and pieces, with the file it is in.
std::vector<std::pair<std::string, nlohmann::json>> shippedLabels() {
  std::vector<std::pair<std::string, nlohmann::json>> out;
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                           const std::string& file) {
    if (j.is_object() && j.contains("type") && j["type"] == "TextLabel") out.emplace_back(file, j);
    if (j.is_structured())
      for (const auto& item : j) walk(item, file);
  };
  for (const char* folder : {"scenes", "pieces"})
    for (const auto& entry : fs::directory_iterator(kGameData + "/" + folder))
      walk(nlohmann::json::parse(std::ifstream(entry.path())), entry.path().filename().string());
  return out;
}

TEST(TextOnScreen, EveryShippedTextFitsItsBoxInEveryLanguageAtAReadableSize) {
  std::string error;
  const TextTable texts = TextTable::fromFile(kGameData + "/texts.json", error);
  ASSERT_EQ(error, "");
  std::shared_ptr<FontFace> font = openTtfFont(kGameData + "/" + TextLabel::kFont, error);
  ASSERT_TRUE(font) << error;
  const auto labels = shippedLabels();
  ASSERT_FALSE(labels.empty());
  for (const auto& [file, label] : labels) {
    const std::string key = label.at("key");
    const int width = px(label.at("box")[0]), height = px(label.at("box")[1]);
    std::vector<std::string> everyLanguage;
    for (const std::string& language : texts.languages()) everyLanguage.push_back(texts.textIn(language, key));
    const int smallest = px(TextLabel::kSmallestSize);
    const int size = fittingSize(*font, everyLanguage, px(label.value("fontSize", 0.3f)), smallest, width, height);
    for (size_t i = 0; i < everyLanguage.size(); ++i)
      EXPECT_TRUE(wrapText(*font, everyLanguage[i], size, width).fits(width, height))
          << file << ": \"" << key << "\" in " << texts.languages()[i] << " does not fit at " << size << " px";
  }
}

// A text's box and a button's collider, in the units of the scene or piece that holds them, with
// the objects from the file's root down to them, whether each is active in the data, and the
// popup they are on (the nearest of them that blocks presses to what lies under it).
struct Box {
  float left, bottom, right, top;
  bool nearer(const Box& o, float gap) const {
    return left < o.right + gap && o.left < right + gap && bottom < o.top + gap && o.bottom < top + gap;
  }
};
struct Placed {
  std::string path;
  Box rect;
  std::vector<std::pair<const nlohmann::json*, bool>> chain;
  const nlohmann::json* popup;
};

bool takesPresses(const nlohmann::json& components) {
  static const std::set<std::string> kPressed = {"TweenPress", "PressButtonInDialogQuit", "GateKey", "GateCloseButton",
                                                 "PrivacyButton", "AppInAppAds", "AppInAppAdsZoneB", "XmlImage"};
  for (const auto& c : components)
    if (kPressed.contains(c.value("type", ""))) return true;
  return false;
}

bool hasCollider(const nlohmann::json& components) {
  for (const auto& c : components)
    if (c.value("type", "").find("Collider2D") != std::string::npos) return true;
  return false;
}

// A shade or panel that takes the presses meant for what it covers, on the object or a child.
bool blocksPresses(const nlohmann::json& o) {
  auto blocks = [](const nlohmann::json& x) {
    const nlohmann::json components = x.value("components", nlohmann::json::array());
    return hasCollider(components) && !takesPresses(components);
  };
  if (blocks(o)) return true;
  for (const auto& child : o.value("children", nlohmann::json::array()))
    if (blocks(child)) return true;
  return false;
}

void placeLabelsAndButtons(const nlohmann::json& o, Vec2 origin, Vec2 scale, std::string path,
                           std::vector<std::pair<const nlohmann::json*, bool>> chain, const nlohmann::json* popup,
                           std::vector<Placed>& labels, std::vector<Placed>& buttons) {
  const nlohmann::json at = o.value("position", nlohmann::json::array({0, 0}));
  const Vec2 here{origin.x + at[0].get<float>() * scale.x, origin.y + at[1].get<float>() * scale.y};
  const nlohmann::json own = o.value("scale", nlohmann::json::array({1, 1}));
  const Vec2 scaled{scale.x * own[0].get<float>(), scale.y * own[1].get<float>()};
  path += "/" + o.value("name", std::string("?"));
  chain.emplace_back(&o, o.value("active", true));
  if (blocksPresses(o)) popup = &o;
  const nlohmann::json components = o.value("components", nlohmann::json::array());
  auto place = [&](Vec2 half, std::vector<Placed>& into) {
    into.push_back({path, {here.x - half.x, here.y - half.y, here.x + half.x, here.y + half.y}, chain, popup});
  };
  for (const auto& c : components) {
    const std::string type = c.value("type", "");
    if (type == "TextLabel")
      place({c.at("box")[0].get<float>() / 2 * scaled.x, c.at("box")[1].get<float>() / 2 * scaled.y}, labels);
    if (!takesPresses(components)) continue;
    if (type == "BoxCollider2D")
      place({c.at("size")[0].get<float>() / 2 * scaled.x, c.at("size")[1].get<float>() / 2 * scaled.y}, buttons);
    if (type == "CircleCollider2D") place({c.at("radius").get<float>() * scaled.x, c.at("radius").get<float>() * scaled.y}, buttons);
  }
  for (const auto& child : o.value("children", nlohmann::json::array()))
    placeLabelsAndButtons(child, here, scaled, path, chain, popup, labels, buttons);
}

// Whether the two are on screen together, on the same popup (or both on none): a text on a
// button (or on a panel that takes presses) belongs to it, and where their branches part at an
// object the data keeps hidden (the other layout of a dialog, the second page of a panel) they
// show one at a time.
bool showTogether(const Placed& label, const Placed& button) {
  if (label.popup != button.popup) return false;
  size_t i = 0;
  while (i < label.chain.size() && i < button.chain.size() && label.chain[i].first == button.chain[i].first) ++i;
  if (i == button.chain.size()) return false;
  return i == label.chain.size() || (label.chain[i].second && button.chain[i].second);
}

// The texts and buttons of every scene and piece the game ships, file by file.
void forEachShippedFile(const std::function<void(const std::vector<Placed>& labels, const std::vector<Placed>& buttons)>& check) {
  for (const char* folder : {"scenes", "pieces"})
    for (const auto& entry : fs::directory_iterator(kGameData + "/" + folder)) {
      const nlohmann::json file = nlohmann::json::parse(std::ifstream(entry.path()));
      std::vector<Placed> labels, buttons;
      for (const auto& root : file.contains("objects") ? file["objects"] : nlohmann::json::array({file}))
        placeLabelsAndButtons(root, {0, 0}, {1, 1}, entry.path().filename().string(), {}, nullptr, labels, buttons);
      check(labels, buttons);
    }
}

TEST(TextOnScreen, NoShippedTextRunsUnderAButtonBesideIt) {
  constexpr float kGap = 0.1f;  // units of clear panel between a text's box and a button
  forEachShippedFile([&](const std::vector<Placed>& labels, const std::vector<Placed>& buttons) {
      for (const Placed& label : labels)
        for (const Placed& button : buttons)
          EXPECT_FALSE(showTogether(label, button) && label.rect.nearer(button.rect, kGap))
              << label.path << "'s box runs under (or within " << kGap << " of) " << button.path;
  });
}

// On a screen of the frame's shape (or a wider one) the banner lies over the frame's top, and
// presses on it go to the ad: no button may reach under it there, whatever it is anchored to.
TEST(TextOnScreen, NoButtonLiesUnderTheBannerOnAScreenOfTheFramesShape) {
  const pimble::Rect frame{0, 0, 600, 1000};
  const pimble::Rect banner = bannerRect(frame, AdPosition::Top);
  const float bannerBottom = 5 - banner.h / (frame.h / 10);  // in units, the frame's top at 5
  forEachShippedFile([&](const std::vector<Placed>&, const std::vector<Placed>& buttons) {
    for (const Placed& button : buttons)
      EXPECT_LE(button.rect.top, bannerBottom) << button.path << " reaches under the banner";
  });
}

class QuitQuestion : public ::testing::Test {
 protected:
  // The quit dialog of level 1 in English, from `dataDir`; the dark pixels of the band between
  // the panel's face and its buttons, where the question goes.
  int inkUnderTheFace(const std::string& dataDir) {
    tmp.write("back.input", "at 1 back\n");
    std::vector<std::string> args = {"pimbletot", "--headless", "--network", "offline", "--data", dataDir, "--prefs",
                                     tmp.file("p.txt"), "--scene", "Play1", "--seconds", "1.5", "--input",
                                     tmp.file("back.input"), "--screenshot", tmp.file("shot.png")};
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::string error;
    auto options = parseCommandLine(int(argv.size()), argv.data(), error);
    if (!options) ADD_FAILURE() << error;
    std::ostringstream out, err;
    if (!options || runHeadless(*options, out, err) != 0) ADD_FAILURE() << err.str();
    const std::optional<Texture> shot = loadPngFile(tmp.file("shot.png"));
    if (!shot) return -1;
    int dark = 0;
    // The band is x 0.75 to 5.25 and y 5.3 to 5.8 units down from the frame's top-left corner
    // (the screenshot's rows count from the bottom).
    for (int y = 1000 - 580; y < 1000 - 530; ++y)
      for (int x = 75; x < 525; ++x) {
        const Rgba p = shot->getPixel(x, y);
        dark += p.r + p.g + p.b < 3 * 160;
      }
    return dark;
  }
  testing::TempDir tmp;
};

TEST_F(QuitQuestion, ShowsInTheDialogPanel) {
  // The same data with the question emptied: the band is bare panel.
  testing::TempDir bare;
  for (const auto& entry : fs::directory_iterator(kGameData))
    if (entry.path().filename() != "texts.json") fs::create_symlink(entry.path(), bare.path / entry.path().filename());
  nlohmann::json texts = nlohmann::json::parse(std::ifstream(kGameData + "/texts.json"));
  for (auto& [language, table] : texts.items()) table["quit.question"] = "";
  bare.write("texts.json", texts.dump());

  const int without = inkUnderTheFace(bare.path.string());
  const int with = inkUnderTheFace(kGameData);
  EXPECT_EQ(without, 0);
  EXPECT_GT(with, 800) << "the question's letters";
}

}  // namespace
}  // namespace pimble
