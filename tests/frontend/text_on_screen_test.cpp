// The words for grown-ups through SDL_ttf: every shipped text fits its box in every language,
// and the quit dialog's question shows in the headless screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/runner/command_line.h"
#include "app/runner/headless_runner.h"
#include "engine/media/font.h"
#include "engine/media/png.h"
#include "device/sdl/ttf_font.h"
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
