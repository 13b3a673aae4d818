/*
 * Turns a text-table key into a picture on the object's SpriteRenderer. start draws it, and update
 * compares the live settings, language and screen density with the snapshot of the last layout,
 * drawing again only on a difference. A layout chooses the font size and line breaks at the
 * reference density, then draws those same lines at the screen's density, so a sharper screen does
 * not move the breaks.
 */
#include "platform/text_label.h"

#include <algorithm>
#include <cmath>

#include "platform/asset_library.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/font.h"
#include "platform/object.h"
#include "platform/sprite.h"
#include "platform/text_layout.h"
#include "platform/text_table.h"
#include "platform/texture.h"

namespace pimble {
namespace {

// The floor of 1 keeps a zero or negative size or box side from reaching the font code as an empty
// measure.
int toPixels(float units) { return std::max(1, int(std::lround(units * Sprite::kPixelsPerUnit))); }

}  // namespace

void TextLabel::describe(ClassBuilder<TextLabel>& c) {
  c.textKey("key", &TextLabel::key)
      .field("fontSize", &TextLabel::fontSize)
      .field("color", &TextLabel::color)
      .field("box", &TextLabel::box)
      .field("align", &TextLabel::align);
  c.method("SetKey", &TextLabel::SetKey);
}

void TextLabel::SetKey(const std::string& newKey) {
  key = newKey;
  // Before the first layout a new key is only stored, and start draws it; afterwards the change
  // shows at once instead of at the next update.
  if (laidOut_ && !current()) layOut();
}

void TextLabel::start() { layOut(); }

void TextLabel::update() {
  if (!current()) layOut();
}

bool TextLabel::current() const {
  return laidOut_ && shown_.key == key && shown_.language == engine().texts().language() &&
         shown_.fontSize == fontSize && shown_.color == color && shown_.box == box && shown_.align == align &&
         shown_.density == density();
}

int TextLabel::density() const {
  constexpr int kReference = int(Sprite::kPixelsPerUnit);
  const Camera* camera = engine().mainCamera();
  // The negated comparison also catches a NaN size, which a plain "<= 0" would let through.
  if (!camera || !(camera->orthographicSize > 0)) return kReference;
  // orthographicSize is half the visible height: a viewport 1080 pixels high at size 5 gives 1080
  // / 10 = 108 pixels per unit.
  const float perUnit =
      camera->viewport(engine().screenWidth(), engine().screenHeight()).h / (2 * camera->orthographicSize);
  if (!(perUnit > 0) || !std::isfinite(perUnit)) return kReference;
  // Steps, so a window being dragged larger draws its words again now and then, not every frame.
  const int stepped = int(std::lround(perUnit / kDensityStep)) * kDensityStep;
  return std::clamp(stepped, kReference, kMaxDensity);
}

void TextLabel::layOut() {
  const TextTable& texts = engine().texts();
  // Taken before anything below can fail, so a missing renderer or font is logged once per change
  // and not again at each update.
  shown_ = Settings{key, texts.language(), fontSize, color, box, align, density()};
  laidOut_ = true;
  shownSize_ = 0;
  lines_.clear();
  auto* renderer = object().getComponent<SpriteRenderer>();
  if (!renderer) return fail("no SpriteRenderer on the object to show it");
  // The old picture goes first: an empty text or a failure then shows nothing rather than outdated
  // words.
  renderer->sprite = nullptr;
  const std::string text = texts.text(key);
  if (text.empty()) return;
  std::string error;
  AssetLibrary* assets = engine().assets();
  std::shared_ptr<FontFace> font = assets ? assets->font(kFont, error) : nullptr;
  if (!font) return fail(assets ? error : "no asset library");

  const int width = toPixels(box.x), height = toPixels(box.y);
  std::vector<std::string> everyLanguage;
  // The fit gets the text in every language, so switching language does not by itself ask for
  // another size.
  for (const std::string& language : texts.languages()) everyLanguage.push_back(texts.textIn(language, key));
  const int smallest = toPixels(kSmallestSize);
  const int size = fittingSize(*font, everyLanguage, std::max(toPixels(fontSize), smallest), smallest, width, height);
  TextLines laidOut = wrapText(*font, text, size, width);
  if (!laidOut.fits(width, height))
    engine().log("text \"" + key + "\" on \"" + object().path() + "\" does not fit its box even at the smallest size");

  // The same lines at the screen's density: glyphs a little wider than their share widen the
  // picture rather than lose their edge.
  const float scale = float(shown_.density) / Sprite::kPixelsPerUnit;
  // At twice the reference density, size 40 is drawn at 80 and a width of 300 becomes 600; a line
  // that then measures 606 widens the picture to 606.
  const int drawSize = std::max(1, int(std::lround(size * scale)));
  int drawWidth = std::max(1, int(std::lround(width * scale)));
  for (const std::string& line : laidOut.lines) drawWidth = std::max(drawWidth, font->lineWidth(line, drawSize));
  std::shared_ptr<Texture> picture =
      font->draw(laidOut.lines, drawSize, std::clamp(align, 0, 2), drawWidth, color, error);
  ++rasterisations_;
  if (!picture) return fail(error);
  // The picture's own density goes with it, so more pixels make it sharper, not larger in the
  // world.
  auto sprite = Sprite::make(std::move(picture), {0.5f, 0.5f}, float(shown_.density));
  sprite->name = "text:" + key;
  renderer->sprite = std::move(sprite);
  // In world units and from the fitted size, not drawSize, so it does not depend on density; it
  // stays 0 when nothing is shown.
  shownSize_ = float(size) / Sprite::kPixelsPerUnit;
  lines_ = std::move(laidOut.lines);
}

void TextLabel::fail(const std::string& why) {
  engine().log("text \"" + key + "\" on \"" + object().path() + "\": " + why);
}

}  // namespace pimble
