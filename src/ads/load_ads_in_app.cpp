/*
 * Loads the entries of zones AC and ACEnd in two parallel paths. Each path splits its input into
 * entries, sizes its zone to their count, then requests the picture of one entry and pushes the
 * result when the answer comes. Sizing precedes the request because a push into a zone without
 * slots is lost.
 */
#include "ads/load_ads_in_app.h"

#include <tuple>

#include "ads/app_in_app_getter.h"
#include "ads/download_address.h"
#include "ads/icon_sheet.h"
#include "ads/split_text.h"
#include "engine/scene/engine.h"
#include "engine/net/http.h"

namespace pimble {
namespace {

constexpr const char* kEntrySeparator = "|";
constexpr const char* kPartSeparator = "###";

// Each input becomes the entries "ids###sheet" and "" (the text ends in the separator).
std::vector<std::string> entriesOf(const std::string& ids, const std::string& sheet) {
  // Inputs "a,b" and "s" give "a,b###s|", hence two entries, and the zone gets two slots although
  // the second entry is empty.
  return splitText(ids + kPartSeparator + sheet + kEntrySeparator, kEntrySeparator);
}

// An entry's id list and sheet address; a part the entry lacks is empty.
std::pair<std::string, std::string> partsOf(const std::string& entry) {
  // Reading parts[0] relies on splitText returning at least one part, even for an empty entry.
  const std::vector<std::string> parts = splitText(entry, kPartSeparator);
  return {parts[0], parts.size() > 1 ? parts[1] : std::string()};
}

}  // namespace

void LoadAdsInApp::describe(ClassBuilder<LoadAdsInApp>& c) {
  c.method("ParseDataGame", &LoadAdsInApp::ParseDataGame).method("ParseDataGameEnd", &LoadAdsInApp::ParseDataGameEnd);
}

// Keeps the object through scene changes, so a download begun in one scene can still be stored in
// the next.
void LoadAdsInApp::awake() { engine().dontDestroyOnLoad(&object()); }

void LoadAdsInApp::ParseDataServer(const std::string& gifID1, const std::string& gifimg1) {
  ListDatagame = entriesOf(gifID1, gifimg1);
  AppInAppGetter::SetLengthGameZoneAC(engine(), static_cast<int>(ListDatagame.size()));
  ParseDataGame();
}

void LoadAdsInApp::ParseDataServerEnd(const std::string& gifID1, const std::string& gifimg1) {
  ListDatagameEnd = entriesOf(gifID1, gifimg1);
  AppInAppGetter::SetLengthGameZoneACEnd(engine(), static_cast<int>(ListDatagameEnd.size()));
  ParseDataGameEnd();
}

void LoadAdsInApp::ParseDataGame() {
  // Every entry is taken at most once; a call with none left does nothing.
  if (indexGame < 0 || indexGame >= static_cast<int>(ListDatagame.size())) return;
  // The members carry the id to the callback, which reads it only when the answer arrives.
  std::tie(linkID, linkImg) = partsOf(ListDatagame[static_cast<size_t>(indexGame)]);
  ++indexGame;
  // The answer may come after this component is gone; the handle then tests false and the callback
  // stops.
  Handle<LoadAdsInApp> self(this);
  engine().http().get(downloadAddress(engine(), linkImg), BodyKind::Image, [self](const HttpResult& result) {
    if (!self) return;
    Engine& e = self->engine();
    if (result.ok) {
      // An answer whose picture is empty still stores the id, with a null sprite.
      AppInAppGetter::PushGame_ZoneAC(e, self->linkID, wholePicture(result.image));
    } else {
      // A failure takes a slot too: readers get an entry with an empty id, not none.
      AppInAppGetter::PushGame_ZoneAC(e, "", nullptr);
    }
  });
}

void LoadAdsInApp::ParseDataGameEnd() {
  // There is no index on this path: each call loads the first entry again.
  if (ListDatagameEnd.empty()) return;
  std::tie(linkIDEnd, linkImgEnd) = partsOf(ListDatagameEnd[0]);
  Handle<LoadAdsInApp> self(this);
  engine().http().get(downloadAddress(engine(), linkImgEnd), BodyKind::Image, [self](const HttpResult& result) {
    if (!self) return;
    Engine& e = self->engine();
    if (result.ok) {
      // Uses the end path's own id, so a zone AC download under way at the same time cannot mix
      // with it.
      AppInAppGetter::PushGame_ZoneACEnd(e, self->linkIDEnd, wholePicture(result.image));
    } else {
      AppInAppGetter::PushGame_ZoneACEnd(e, "", nullptr);
    }
  });
}

}  // namespace pimble
