/*
 * Fetches the feed at start, reads the ids and the sheet address from it, sizes zone B and fills
 * it. ParseDataGame and setImage then call each other, sharing indexGame, linkID and mSprites: the
 * first picks the current id, the second pushes it and moves on. Only the first round can
 * download; the later ones reuse the quarters already cut.
 */
#include "ads/load_ads_in_app_zone_b.h"

#include <pugixml.hpp>

#include "ads/app_in_app_getter.h"
#include "ads/download_address.h"
#include "ads/icon_sheet.h"
#include "ads/split_text.h"
#include "engine/scene/engine.h"
#include "engine/net/http.h"
#include "engine/core/utf8_text.h"

namespace pimble {
namespace {

// Every node counts by position, as an XML reader that keeps the declaration, comments and
// processing instructions sees them; whitespace between elements does not.
constexpr unsigned kFeedParseFlags =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;

// Past the last child, or under a null parent, the result is a null node, so lookups can be
// chained and tested afterwards.
pugi::xml_node childAt(const pugi::xml_node& parent, int index) {
  pugi::xml_node node = parent.first_child();
  for (int i = 0; node && i < index; ++i) node = node.next_sibling();
  return node;
}

// All the text inside a node, in document order.
std::string innerText(const pugi::xml_node& node) {
  // Other nodes contribute only through their children, so a comment adds nothing to the text.
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
  std::string text;
  for (pugi::xml_node child : node.children()) text += innerText(child);
  return text;
}

}  // namespace

void LoadAdsInApp_ZoneB::describe(ClassBuilder<LoadAdsInApp_ZoneB>& c) {
  c.field("LinkServer", &LoadAdsInApp_ZoneB::LinkServer);
  c.method("RequestFromServer", &LoadAdsInApp_ZoneB::RequestFromServer).method("setImage", &LoadAdsInApp_ZoneB::setImage);
}

void LoadAdsInApp_ZoneB::awake() { engine().dontDestroyOnLoad(&object()); }

void LoadAdsInApp_ZoneB::start() { RequestFromServer(); }

void LoadAdsInApp_ZoneB::RequestFromServer() {
  Handle<LoadAdsInApp_ZoneB> self(this);
  engine().http().get(downloadAddress(engine(), LinkServer), BodyKind::Text, [self](const HttpResult& result) {
    // A failed request leaves the zone and the last feed as they were.
    if (!self || !result.ok) return;
    self->JsonData = result.text;
    // Counts characters, not bytes: 999 are parsed, 1000 are not.
    if (utf8Length(result.text) < kMaxFeedLength) self->ParseDataServer(result.text);
  });
}

void LoadAdsInApp_ZoneB::ParseDataServer(const std::string& data) {
  if (data.empty()) return;
  pugi::xml_document doc;
  if (!doc.load_buffer(data.data(), data.size(), kFeedParseFlags)) return;
  // With an XML declaration at position 0, the root element is at position 1.
  const pugi::xml_node root = childAt(doc, 1);
  const pugi::xml_node ids = childAt(root, 0), sheet = childAt(root, 1);
  // Tested before anything is changed, so a feed of the wrong shape leaves the stored ids and the
  // zone alone.
  if (!root || !ids || !sheet) return;
  ListDatagame = splitText(innerText(ids), ",");
  // A new feed starts again from its first id.
  indexGame = 0;
  // Five ids give five slots, of which the last stays empty.
  AppInAppGetter::SetLengthGameZoneB(engine(), static_cast<int>(ListDatagame.size()));
  ParseDataGame(innerText(sheet));
}

void LoadAdsInApp_ZoneB::ParseDataGame(const std::string& aaa) {
  if (indexGame < 0 || indexGame >= static_cast<int>(ListDatagame.size())) return;
  linkID = ListDatagame[static_cast<size_t>(indexGame)];
  // The marker means the quarters are already in mSprites, or that the feed itself named no sheet.
  if (aaa == kNoDownload) {
    setImage();
    return;
  }
  Handle<LoadAdsInApp_ZoneB> self(this);
  engine().http().get(downloadAddress(engine(), aaa), BodyKind::Image, [self](const HttpResult& result) {
    if (!self) return;
    self->engine().log(result.ok ? "zone B icon sheet loaded" : "zone B icon sheet failed: " + result.error);
    if (!result.ok) return;  // a failed sheet stores nothing
    self->mSprites.clear();
    // A quarter that cannot be cut is kept as null, so positions still match the ids.
    for (int i = 0; i < kSheetQuarters; ++i) self->mSprites.push_back(sheetQuarter(result.image, i));
    self->setImage();
  });
}

void LoadAdsInApp_ZoneB::setImage() {
  // The sheet has four quarters, so ids past the fourth are never stored.
  if (indexGame < 0 || indexGame >= kSheetQuarters || indexGame >= static_cast<int>(ListDatagame.size())) return;
  const size_t at = static_cast<size_t>(indexGame);
  // Without a quarter the id is stored with no picture.
  AppInAppGetter::PushGame_ZoneB(engine(), linkID, at < mSprites.size() ? mSprites[at] : nullptr);
  ++indexGame;
  // Goes round once per id. With five ids the fourth push leaves indexGame at 4; ParseDataGame
  // picks the fifth id and setImage returns at its limit.
  if (indexGame < static_cast<int>(ListDatagame.size())) ParseDataGame(kNoDownload);
}

}  // namespace pimble
