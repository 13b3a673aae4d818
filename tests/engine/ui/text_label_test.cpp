// Words laid out in a box: wrapping, one size for every language decided by the longest, and a
// label that rasterises only when what it shows changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/assets/data_check.h"
#include "engine/setup/engine_components.h"
#include "engine/media/font.h"
#include "engine/scene/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_label.h"
#include "engine/media/text_layout.h"
#include "engine/core/text_table.h"
#include "engine/media/texture.h"
#include "support/test_engine.h"

namespace pimble {
namespace {

// Every code point is half the size wide and a line is the size high, so layouts are easy to
// work out by hand.
class BlockFont : public FontFace {
 public:
  int draws = 0;
  int lineWidth(const std::string& line, int pixelSize) override {
    int points = 0;
    for (unsigned char c : line) points += (c & 0xC0) != 0x80;
    return points * pixelSize / 2;
  }
  int lineHeight(int pixelSize) override { return pixelSize; }
  std::shared_ptr<Texture> draw(const std::vector<std::string>& lines, int pixelSize, int, int width, Color,
                                std::string&) override {
    ++draws;
    return std::make_shared<Texture>(width, int(lines.size()) * pixelSize);
  }
};

TEST(TextLayout, WrapsAtSpacesToTheWidth) {
  BlockFont font;
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
    bool fits;
  } cases[] = {
      {"aa bb cc", 25, {"aa bb", "cc"}, true},          // "aa bb" is exactly 25 wide
      {"aa bb cc", 24, {"aa", "bb", "cc"}, true},
      {"  aa   bb ", 100, {"aa bb"}, true},             // runs of spaces are one
      {"a\nb c", 100, {"a", "b c"}, true},              // line breaks are kept
      {"aaaaaa bb", 20, {"aaaaaa", "bb"}, false},       // a word wider than the box stands alone
      {"a\u00a0? b", 15, {"a\u00a0?", "b"}, true},      // a no-break space holds "a ?" together
  };
  for (const Case& c : cases) {
    const TextLines laidOut = wrapText(font, c.text, 10, c.width);
    EXPECT_EQ(laidOut.lines, c.lines) << c.text << " in " << c.width;
    EXPECT_EQ(laidOut.height, 10 * int(c.lines.size())) << c.text;
    EXPECT_EQ(laidOut.fits(c.width, 100), c.fits) << c.text << " in " << c.width;
  }
}

TEST(TextLayout, TheLongestTextDecidesTheSize) {
  BlockFont font;
  // In 60 × 20 pixels: "ab cd" fits on one line at 20; "abcdefgh ij" would need two lines
  // above 11, which are too high, and its one line is 60 wide at 11.
  EXPECT_EQ(fittingSize(font, {"ab cd"}, 20, 6, 60, 20), 20);
  EXPECT_EQ(fittingSize(font, {"ab cd", "abcdefgh ij"}, 20, 6, 60, 20), 11);
  EXPECT_EQ(fittingSize(font, {"abcdefgh ij", "ab cd"}, 20, 6, 60, 20), 11);
  EXPECT_EQ(fittingSize(font, {"ab cd", std::string(40, 'x')}, 20, 6, 60, 20), 6) << "nothing fits: the smallest";
}

class TextLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("pimble-label-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir / "fonts");
    std::ofstream(dir / TextLabel::kFont) << "glyphs";
    auto assets = std::make_shared<AssetLibrary>(dir.string());
    assets->setFontLoader([this](const std::string&, std::string&) { return font; });
    std::string error;
    texts = std::make_shared<TextTable>(TextTable::fromJson(nlohmann::json::parse(R"({
        "en": {"quit": "Leave the game?", "hold": "Hold the button"},
        "es": {"hold": "Mantén pulsado el botón"},
        "fr": {"quit": "Voulez-vous quitter le jeu ?", "hold": "Appuyez"}})"),
                                                            "texts.json", error));
    ASSERT_EQ(error, "");
    EngineServices services;
    services.assets = assets;
    services.texts = texts;
    game = std::make_unique<testing::TestEngine>(std::move(services));
    Object& o = (*game)->createObject("Question");
    renderer = &o.addComponent<SpriteRenderer>();
    label = &o.addComponent<TextLabel>();
    label->key = "quit";
    label->fontSize = 0.3f;
    label->box = {2, 0.4f};  // 200 × 40 pixels
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::shared_ptr<BlockFont> font = std::make_shared<BlockFont>();
  std::shared_ptr<TextTable> texts;
  std::unique_ptr<testing::TestEngine> game;
  SpriteRenderer* renderer = nullptr;
  TextLabel* label = nullptr;
};

TEST_F(TextLabelTest, ShowsItsKeyInTheLanguageAtTheSizeTheLongestLanguageAllows) {
  game->run(0.5);
  // French is the longest: in 200 × 40 pixels it takes two lines of 20. English alone would fit
  // one line of 26, but is drawn at 20 too.
  EXPECT_EQ(label->lines(), std::vector<std::string>{"Leave the game?"});
  EXPECT_FLOAT_EQ(label->shownFontSize(), 0.2f);
  ASSERT_TRUE(renderer->sprite);
  EXPECT_EQ(renderer->sprite->sizeInUnits().x, 2);
  EXPECT_FLOAT_EQ(renderer->sprite->sizeInUnits().y, 0.2f);
  EXPECT_EQ(label->rasterisations(), 1) << "laid out once, not every frame";

  (*game)->setLanguage("fr");
  game->run(0.1);
  EXPECT_EQ(label->lines(), (std::vector<std::string>{"Voulez-vous quitter", "le jeu ?"}));
  EXPECT_FLOAT_EQ(label->shownFontSize(), 0.2f);
  (*game)->setLanguage("es");
  game->run(0.1);
  EXPECT_EQ(label->lines(), std::vector<std::string>{"Leave the game?"}) << "Spanish lacks it: English";
  EXPECT_EQ(label->rasterisations(), 3);
}

TEST_F(TextLabelTest, ANewKeyOrBoxLaysOutAgainAndAnUnknownKeyShowsNothing) {
  game->run(0.1);
  label->SetKey("hold");
  EXPECT_EQ(label->rasterisations(), 2);
  // "Mantén pulsado el botón" (23 code points) decides: at 20 it needs two lines of 20, which
  // fill the 40 pixels.
  EXPECT_EQ(label->lines(), (std::vector<std::string>{"Hold the button"}));
  EXPECT_FLOAT_EQ(label->shownFontSize(), 0.2f);
  label->box = {1, 0.4f};
  game->run(0.1);
  EXPECT_EQ(label->rasterisations(), 3);
  EXPECT_EQ(label->lines(), (std::vector<std::string>{"Hold the", "button"}));
  label->SetKey("nothing");
  EXPECT_EQ(renderer->sprite, nullptr);
  EXPECT_EQ(label->shownFontSize(), 0);
  game->run(0.1);
  EXPECT_EQ(font->draws, 3);
  // Boxes out of reason are refused with a line rather than drawn into enormous pictures.
  label->SetKey("hold");
  for (Vec2 bad : {Vec2{0, 1}, Vec2{50, 1}, Vec2{2, std::nanf("")}}) {
    label->box = bad;
    game->run(0.05);
    EXPECT_EQ(renderer->sprite, nullptr) << bad.x << " x " << bad.y;
  }
  EXPECT_EQ(font->draws, 4);
  const size_t lines = (*game)->journal().log.size();
  game->run(0.1);
  EXPECT_EQ((*game)->journal().log.size(), lines) << "refused once, not every frame";
  EXPECT_NE((*game)->journal().log.back().find("box and fontSize must be above 0 and at most 10.24 units"),
            std::string::npos)
      << (*game)->journal().log.back();
}

TEST_F(TextLabelTest, ALargerScreenDrawsTheSameLinesAtItsDensity) {
  (*game)->createObject("Main Camera").addComponent<Camera>();  // 6 × 10 units
  (*game)->setScreenSize(1200, 2000);
  game->run(0.1);
  EXPECT_EQ(label->density(), 200);
  ASSERT_TRUE(renderer->sprite);
  EXPECT_EQ(renderer->sprite->pixelsPerUnit, 200);
  EXPECT_EQ(renderer->sprite->sizeInUnits().x, 2);
  EXPECT_FLOAT_EQ(renderer->sprite->sizeInUnits().y, 0.2f) << "the same size in the world";
  EXPECT_EQ(label->lines(), std::vector<std::string>{"Leave the game?"});
  EXPECT_FLOAT_EQ(label->shownFontSize(), 0.2f);
  // A few pixels more stay within the step; the headless screenshot's screen draws at 100.
  (*game)->setScreenSize(1212, 2020);
  game->run(0.1);
  EXPECT_EQ(label->rasterisations(), 1);
  (*game)->setScreenSize(600, 1000);
  game->run(0.1);
  EXPECT_EQ(renderer->sprite->pixelsPerUnit, 100);
  EXPECT_EQ(label->rasterisations(), 2);
}

TEST_F(TextLabelTest, TheDataCheckNamesAKeyEnglishLacksAndALabelWithNothingToDrawThrough) {
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream(dir / "texts.json") << R"({"en": {"quit.question": "Leave?"}})";
  std::ofstream(dir / "scenes/Ask.json") << R"({"objects": [{"name": "Dialog", "children": [
      {"name": "Question", "components": [{"type": "SpriteRenderer"}, {"type": "TextLabel", "key": "quit.question"}]},
      {"name": "Typo", "components": [{"type": "SpriteRenderer"}, {"type": "TextLabel", "key": "quit.questoin"}]},
      {"name": "Bare", "components": [{"type": "TextLabel", "key": "quit.question"}]}]}]})";
  Registry registry;
  registerEngineComponents(registry);
  const std::string scene = (dir / "scenes/Ask.json").string();
  EXPECT_EQ(checkData(dir.string(), registry),
            (std::vector<std::string>{scene + ": object \"Dialog/Typo\": TextLabel.key: no text \"quit.questoin\" in English in " +
                                          (dir / "texts.json").string(),
                                      scene + ": object \"Dialog/Bare\": TextLabel needs a SpriteRenderer on the same object"}));
}

}  // namespace
}  // namespace pimble
