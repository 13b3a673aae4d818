/*
 * Shows a translated text by drawing it into a picture and handing that to the object's
 * SpriteRenderer as a sprite. Each layout first records the settings it used; update compares them
 * with the present ones and lays out again only on a difference, so fields can simply be assigned.
 * Font size and line breaks are worked out at the sprite's reference density, and the result is
 * then drawn at a density suited to the screen. A layout that fails logs the reason and leaves the
 * renderer without a sprite.
 */
#include "engine/ui/text_label.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/media/font.h"
#include "engine/scene/object.h"
#include "engine/render/sprite.h"
#include "engine/media/text_layout.h"
#include "engine/core/text_table.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

int toPixels(float units) { return std::max(1, int(std::lround(units * Sprite::kPixelsPerUnit))); }

// Equal, or both not a number: a label refused for a NaN box is not laid out again every frame.
bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool same(Vec2 a, Vec2 b) { return same(a.x, b.x) && same(a.y, b.y); }
bool same(Color a, Color b) { return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a); }
bool same(const std::vector<TextArgument>& a, const std::vector<TextArgument>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const TextArgument& x, const TextArgument& y) { return x.text == y.text && x.isKey == y.isKey; });
}

}  // namespace

void TextLabel::describe(ClassBuilder<TextLabel>& c) {
  c.textKey("key", &TextLabel::key)
      .field("fontSize", &TextLabel::fontSize)
      .field("color", &TextLabel::color)
      .field("box", &TextLabel::box)
      .field("align", &TextLabel::align);
  c.method("SetKey", &TextLabel::SetKey);
  c.needs("SpriteRenderer");
}

// Drops the old arguments, which belonged to the previous key. Before the first layout nothing is
// drawn here, as start() will do it; afterwards the new words are in place on return rather than
// at the next update.
void TextLabel::SetKey(const std::string& newKey) {
  key = newKey;
  arguments_.clear();
  if (laidOut_ && !current()) layOut();
}

void TextLabel::setKeyWith(const std::string& newKey, std::vector<TextArgument> words) {
  key = newKey;
  arguments_ = std::move(words);
  if (laidOut_ && !current()) layOut();
}

void TextLabel::start() { layOut(); }

void TextLabel::update() {
  if (!current()) layOut();
}

// Whatever affects the picture has to be both in Settings and compared here, or a change to it
// would leave the old picture showing.
bool TextLabel::current() const {
  return laidOut_ && shown_.key == key && same(shown_.arguments, arguments_) && shown_.language == engine().texts().language() &&
         same(shown_.fontSize, fontSize) && same(shown_.color, color) && same(shown_.box, box) &&
         shown_.align == align && shown_.density == density();
}

int TextLabel::density() const {
  constexpr int kReference = int(Sprite::kPixelsPerUnit);
  const Camera* camera = mainCamera(engine());
  if (!camera || !(camera->orthographicSize > 0)) return kReference;
  // Screen pixels per world unit: viewport height over the visible world height, which is twice
  // orthographicSize. A viewport 1080 high with orthographicSize 5 gives 1080 / 10 = 108, before
  // stepping and clamping.
  const float perUnit =
      camera->viewport(engine().screenWidth(), engine().screenHeight()).h / (2 * camera->orthographicSize);
  if (!(perUnit > 0) || !std::isfinite(perUnit)) return kReference;
  // Steps, so a window being dragged larger draws its words again now and then, not every frame.
  const int stepped = int(std::lround(perUnit / kDensityStep)) * kDensityStep;
  return std::clamp(stepped, kReference, kMaxDensity);
}

void TextLabel::layOut() {
  const TextTable& texts = engine().texts();
  // Recorded ahead of the early returns below, so a label that cannot be shown counts as current
  // and is not retried and logged again until a setting changes.
  shown_ = Settings{key, texts.language(), arguments_, fontSize, color, box, align, density()};
  laidOut_ = true;
  shownSize_ = 0;
  lines_.clear();
  auto* renderer = object().getComponent<SpriteRenderer>();
  if (!renderer) return fail("no SpriteRenderer on the object to show it");
  // Taken away first, so an empty text or a failure shows nothing instead of the previous words.
  renderer->sprite = nullptr;
  const std::string text = texts.format(texts.language(), key, arguments_);
  if (text.empty()) return;
  std::string error;
  AssetLibrary* assets = engine().assets();
  std::shared_ptr<FontFace> font = assets ? assets->font(kFont, error) : nullptr;
  if (!font) return fail(assets ? error : "no asset library");

  // A box or size out of reason would ask for an enormous picture: refused with a line instead.
  const float largest = float(kMaxTextSide) / float(kMaxDensity);
  // Written as a negated "above 0" because a NaN fails that comparison and is refused too;
  // infinity is caught by the upper limit.
  if (!(box.x > 0 && box.y > 0 && fontSize > 0) || box.x > largest || box.y > largest || fontSize > largest)
    return fail("box and fontSize must be above 0 and at most " + std::to_string(kMaxTextSide / kMaxDensity) + "." +
                std::to_string(kMaxTextSide * 100 / kMaxDensity % 100) + " units");
  const int width = toPixels(box.x), height = toPixels(box.y);
  std::vector<std::string> everyLanguage;
  // The size is chosen from the words of all languages, not just the one on show, while the
  // wrapping below uses the current text alone.
  for (const std::string& language : texts.languages()) everyLanguage.push_back(texts.format(language, key, arguments_));
  const int smallest = toPixels(kSmallestSize);
  const int size = fittingSize(*font, everyLanguage, std::max(toPixels(fontSize), smallest), smallest, width, height);
  TextLines laidOut = wrapText(*font, text, size, width);
  // Only a warning: the text is still drawn at the size found.
  if (!laidOut.fits(width, height))
    engine().log("text \"" + key + "\" on \"" + object().path() + "\" does not fit its box even at the smallest size");

  // The same lines at the screen's density: glyphs a little wider than their share widen the
  // picture rather than lose their edge.
  const float scale = float(shown_.density) / Sprite::kPixelsPerUnit;
  const int drawSize = std::max(1, int(std::lround(size * scale)));
  int drawWidth = std::max(1, int(std::lround(width * scale)));
  for (const std::string& line : laidOut.lines) drawWidth = std::max(drawWidth, font->lineWidth(line, drawSize));
  std::shared_ptr<Texture> picture =
      font->draw(laidOut.lines, drawSize, std::clamp(align, 0, 2), drawWidth, color, error);
  // Counts attempts, including one that yields no picture.
  ++rasterisations_;
  if (!picture) return fail(error);
  // Passing the drawing density as pixels per unit cancels the scale, so the label keeps its size
  // in the world however finely it is drawn.
  auto sprite = Sprite::make(std::move(picture), {0.5f, 0.5f}, float(shown_.density));
  sprite->name = "text:" + key;
  renderer->sprite = std::move(sprite);
  shownSize_ = float(size) / Sprite::kPixelsPerUnit;
  lines_ = std::move(laidOut.lines);
}

void TextLabel::fail(const std::string& why) {
  engine().log("text \"" + key + "\" on \"" + object().path() + "\": " + why);
}

}  // namespace pimble
