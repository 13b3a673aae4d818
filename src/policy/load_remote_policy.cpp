/*
 * Fetches two texts over HTTP and turns them into this component's switches and into data for the
 * ad loaders beside it. start sends the first request and schedules the second; both go through
 * request, which pairs an address with the parser for its reply. The parsers apply values as they
 * go, so the order of their steps decides what a faulty text still changes.
 */
#include "policy/load_remote_policy.h"

#include "ads/download_address.h"
#include "ads/load_ads_in_app.h"
#include "ads/load_xml_image.h"
#include "engine/scene/engine.h"
#include "engine/net/http.h"
#include "policy/policy_fields.h"

namespace pimble {

void LoadRemotePolicy::describe(ClassBuilder<LoadRemotePolicy>& c) {
  c.field("LinkServer", &LoadRemotePolicy::LinkServer)
      .field("LinkServerForEnd", &LoadRemotePolicy::LinkServerForEnd)
      .field("loadTime", &LoadRemotePolicy::loadTime)
      .field("showTime", &LoadRemotePolicy::showTime)
      .field("caseToUse", &LoadRemotePolicy::caseToUse)
      .field("BtPrivacyShow", &LoadRemotePolicy::BtPrivacyShow)
      .field("PolicyShow", &LoadRemotePolicy::PolicyShow);
  c.method("RequestFromServer", &LoadRemotePolicy::RequestFromServer)
      .method("RequestFromServer2", &LoadRemotePolicy::RequestFromServer2)
      .method("delayEndDownload", &LoadRemotePolicy::delayEndDownload);
}

// The object outlives scene changes, so later scenes still find the values received here.
void LoadRemotePolicy::awake() { engine().dontDestroyOnLoad(&object()); }

void LoadRemotePolicy::start() {
  RequestFromServer();
  // The string is the name registered in describe; the two have to stay the same.
  invokeRepeating("delayEndDownload", kEndPolicyDelay, kEndPolicyDelay);
}

void LoadRemotePolicy::delayEndDownload() {
  cancelInvoke();  // the repetition only ever runs once
  RequestFromServer2();
  engine().log("DOWNLOAD END");
}

void LoadRemotePolicy::RequestFromServer() { request(LinkServer, &LoadRemotePolicy::ParseDataServer); }

void LoadRemotePolicy::RequestFromServer2() { request(LinkServerForEnd, &LoadRemotePolicy::ParseDataServerEnd); }

// A failed request changes nothing and is never repeated.
void LoadRemotePolicy::request(const std::string& address, Parser parse) {
  // The reply may come after this component is gone, so the callback holds a handle and drops the
  // reply when that is empty.
  Handle<LoadRemotePolicy> self(this);
  engine().http().get(downloadAddress(engine(), address), BodyKind::Text, [self, parse](const HttpResult& result) {
    if (!self || !result.ok) return;
    // Stored before parsing, so stringDataJson also returns a text that the parser gives up on.
    self->StringDataJson = result.text;
    ((*self).*parse)(result.text);
  });
}

// Every step below reads only fields that the steps before it have found well formed; the
// first fault ends the parse and keeps whatever was already set.
void LoadRemotePolicy::ParseDataServer(const std::string& text) {
  engine().log(text);
  const PolicyFields f(text);
  // Fields 0 to 4 must all be present before anything is set: a text of four fields changes
  // nothing.
  for (size_t i : {0, 1, 3, 4, 2})
    if (!f.has(i)) return;

  // Example: "a=on|b=off|c=2|d=5|e=3" sets caseToUse 2, loadTime 5 and showTime 3, then stops at
  // the check for fields 7 and 8. The switches in fields 0 and 1 are read last, so they keep their
  // earlier values.
  const auto flow = policyInteger(f.value(2));
  if (!flow) return;
  caseToUse = *flow;
  const auto seconds = policyInteger(f.value(3));
  if (!seconds) return;
  loadTime = *seconds;
  const auto adFrom = policyInteger(f.value(4));
  if (!adFrom) return;
  showTime = *adFrom;

  if (!f.has(7) || !f.has(8)) return;
  const auto popupPicture = f.value(8), popupGame = f.value(7);
  if (!popupPicture || !popupGame) return;
  // A loader that is not on the object only misses its own data; the parse goes on.
  if (auto* popups = object().getComponent<LoadXmlImage>()) popups->ParseDataServer(*popupPicture, *popupGame);

  if (!f.has(5) || !f.has(6)) return;
  const auto tileGames = f.value(5), tileSheet = f.value(6);
  if (!tileGames || !tileSheet) return;
  if (auto* tiles = object().getComponent<LoadAdsInApp>()) tiles->ParseDataServer(*tileGames, *tileSheet);

  const auto privacy = f.value(0);
  if (!privacy) return;
  // Only the exact text "on" switches on. "On" or "on " with a space before the next "|" means
  // off, because values keep their inner white space.
  BtPrivacyShow = *privacy == "on" ? ParentsControl::On : ParentsControl::Off;
  const auto policy = f.value(1);
  if (!policy) return;
  PolicyShow = *policy == "on" ? PolicyControl::On : PolicyControl::Off;
}

void LoadRemotePolicy::ParseDataServerEnd(const std::string& text) {
  const PolicyFields f(text);
  // The end text has its own layout, tiles in fields 0 and 1 and popup in 2 and 3. The popup pair
  // is read first, so a fault in it also holds back the tiles.
  if (!f.has(2) || !f.has(3)) return;
  const auto popupPicture = f.value(3), popupGame = f.value(2);
  if (!popupPicture || !popupGame) return;
  if (auto* popups = object().getComponent<LoadXmlImage>()) popups->ParseDataServerEnd(*popupPicture, *popupGame);

  if (!f.has(0) || !f.has(1)) return;
  const auto tileGames = f.value(0), tileSheet = f.value(1);
  if (!tileGames || !tileSheet) return;
  if (auto* tiles = object().getComponent<LoadAdsInApp>()) tiles->ParseDataServerEnd(*tileGames, *tileSheet);
}

}  // namespace pimble
