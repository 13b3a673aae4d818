#include "ads/app_in_app_ads.h"

#include "ads/app_in_app_getter.h"
#include "ads/icon_sheet.h"
#include "ads/load_ads_app.h"
#include "ads/split_text.h"
#include "ads/store_page.h"
#include "ads/test_connect.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"

namespace pimble {
namespace {

constexpr int kSteps = 4;

// Steps 1, 2, 3, 4 show the bottom-left, bottom-right, top-left and top-right quarters; each
// quarter's game has the quarter's sheet position in the id list.
int sheetIndexOfStep(int step) { return (step + 1) % kSteps; }

}  // namespace

void AppInAppAds::describe(ClassBuilder<AppInAppAds>& c) {
  c.field("renderBG", &AppInAppAds::renderBG).field("linkConnect", &AppInAppAds::linkConnect);
  c.field("isFirst", &AppInAppAds::isFirst);
  c.method("ShowAds", &AppInAppAds::ShowAds);
}

bool AppInAppAds::online() const { return Connect && Connect->Connected; }

void AppInAppAds::awake() {
  Connect = onLoadAdsApp<TestConnect>(engine());
  render = object().getComponent<SpriteRenderer>();
  myColl = object().getComponent<BoxCollider2D>();
  invokeRepeating("ShowAds", 0, kStepSeconds);
}

void AppInAppAds::ShowAds() {
  const auto game = isFirst ? AppInAppGetter::GetGame_ZoneAC(engine()) : AppInAppGetter::GetGame_ZoneACEnd(engine());
  const std::string ids = game ? game->GetLink() : std::string();
  const auto sheet = game ? game->GetImage() : nullptr;
  if (!online() || ids.empty() || !sheet) return;
  if (renderBG) renderBG->setEnabled(true);
  numberToshow = numberToshow % kSteps + 1;
  const int index = sheetIndexOfStep(numberToshow);
  const std::vector<std::string> list = splitText(ids, ",");
  // A list short of four ids leaves the tile as it was for the steps it has no game for.
  if (index >= static_cast<int>(list.size()) || list[static_cast<size_t>(index)].empty()) return;
  const auto quarter = sheetQuarter(sheet->texture, index);
  if (!quarter) return;
  if (render) render->sprite = quarter;
  linkConnect = list[static_cast<size_t>(index)];
  if (myColl) myColl->setEnabled(true);
}

void AppInAppAds::update() {
  if (online() || !render || !render->sprite) return;
  render->sprite = nullptr;
  if (myColl) myColl->setEnabled(false);
  if (renderBG) renderBG->setEnabled(false);
}

void AppInAppAds::onPointerClick() { openStorePage(engine(), linkConnect); }

}  // namespace pimble
