// Words for grown-ups: what a popup's first showing costs, its longest text laid out to fit its
// box in every language and rasterised through SDL_ttf, at the headless screenshot's density
// and at a phone window's.
#include <benchmark/benchmark.h>

#include "app/runner/game_setup.h"
#include "engine/media/font.h"
#include "device/sdl/ttf_font.h"
#include "engine/ui/text_label.h"
#include "engine/media/text_layout.h"
#include "engine/core/text_table.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

void BM_TermsTextLaidOutAndDrawn(benchmark::State& state) {
  const std::string dataDir = resolveDataDir({});
  std::string error;
  const TextTable texts = TextTable::fromFile(dataDir + "/texts.json", error);
  std::shared_ptr<FontFace> font = openTtfFont(dataDir + "/" + TextLabel::kFont, error);
  if (!font) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<std::string> everyLanguage;
  for (const std::string& language : texts.languages()) everyLanguage.push_back(texts.textIn(language, "terms.text"));
  const int density = int(state.range(0));
  for (auto _ : state) {
    // The terms popup's box: 4.3 × 2.55 units, at most 0.28 units high letters.
    const int size = fittingSize(*font, everyLanguage, 28, 12, 430, 255);
    const TextLines lines = wrapText(*font, everyLanguage.front(), size, 430);
    auto picture = font->draw(lines.lines, size * density / 100, 0, 430 * density / 100, Color{}, error);
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_TermsTextLaidOutAndDrawn)->Arg(100)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimble
