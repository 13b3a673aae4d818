#pragma once
// Words for grown-ups on screen (terms, privacy, the quit question, the gate's instruction):
// the label shows the text of its key in the player's language, wrapped to its box, and draws
// it as the sprite of its object's SpriteRenderer, so every renderer (the window, the headless
// screenshot, a camera's target) draws it like any picture, under that renderer's layer, order
// and tint.
//
// The size is the largest up to `fontSize` at which the key's text in every language the game
// ships fits the box, so the longest language decides and a panel looks the same in each. Lines
// are laid out at 100 pixels per unit, so they break alike on every screen, and drawn at the
// screen's density (the main camera's view on the engine's screen size, in steps of 20 pixels
// per unit from 100 to 400), so they stay as sharp as the pictures in a large window; a
// 600 × 1000 screen, the headless screenshot's, draws them at 100. The words are rasterised
// once, when the label starts, and again only when its key, the language, its size, colour,
// box or alignment, or the density change.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/core/math.h"
#include "engine/core/text_table.h"
#include "engine/scene/registry.h"

namespace pimble {

class TextLabel : public Component {
 public:
  static constexpr const char* kFont = "fonts/DejaVuSans.ttf";
  // Below this em height in world units (12 pixels in a 600 × 1000 frame) words are too small to
  // read: text that still does not fit is drawn at it and logged.
  static constexpr float kSmallestSize = 0.12f;
  static constexpr int kDensityStep = 20, kMaxDensity = 400;
  static void describe(ClassBuilder<TextLabel>& c);

  std::string key;              // into data/texts.json
  float fontSize = 0.3f;        // em height in world units, the largest it is drawn at
  Color color{0.42f, 0.29f, 0.227f, 1};  // the outline brown of the art, readable on light panels
  Vec2 box{4, 1};               // width and height in world units, centred on the object
  int align = 1;                // 0 left, 1 centred, 2 right; the lines sit centred in height

  void SetKey(const std::string& newKey);
  // The key's text with its "{1}", "{2}", ... places filled (TextTable::format), fitted in every
  // language with the words in that language.
  void setKeyWith(const std::string& newKey, std::vector<TextArgument> words);
  const std::vector<TextArgument>& arguments() const { return arguments_; }

  void start() override;
  void update() override;

  // What the last layout chose: the em height in world units (0 when nothing is shown), the
  // lines in the player's language, and how many times the label has rasterised.
  float shownFontSize() const { return shownSize_; }
  const std::vector<std::string>& lines() const { return lines_; }
  // Screen pixels per world unit the words are drawn at now.
  int density() const;
  int rasterisations() const { return rasterisations_; }

 private:
  struct Settings {
    std::string key, language;
    std::vector<TextArgument> arguments;
    float fontSize = 0;
    Color color;
    Vec2 box;
    int align = 0;
    int density = 0;
  };
  bool current() const;
  void layOut();
  void fail(const std::string& why);

  std::vector<TextArgument> arguments_;
  Settings shown_;
  bool laidOut_ = false;
  float shownSize_ = 0;
  std::vector<std::string> lines_;
  int rasterisations_ = 0;
};

}  // namespace pimble
