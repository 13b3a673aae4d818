// The policy and end-policy texts, read by field position: what each shape of text sets, and
// where a fault stops the parse with everything before it kept.
#include <gtest/gtest.h>

#include "ads/app_in_app_getter.h"
#include "ads/load_ads_in_app.h"
#include "ads/load_xml_image.h"
#include "net/net_game.h"
#include "policy/load_remote_policy.h"
#include "policy/policy_fields.h"

namespace pimble::net {
namespace {

using P = LoadRemotePolicy::ParentsControl;
using C = LoadRemotePolicy::PolicyControl;

// A game with the three components put on one object by hand, without loading a scene, so a test
// can feed a text straight to the parser. Both pictures are served before any parse, so an empty
// popup or zone afterwards comes from the text and not from a failed download.
struct PolicyGame : NetGame {
  LoadRemotePolicy* policy;
  LoadXmlImage* popups;
  PolicyGame() {
    server.serveBytes("/sheet.png", iconSheetPng(), "image/png");
    server.serveBytes("/pop.png", plainPng(4, 2), "image/png");
    Object& app = engine().createObject("LoadAdsApp");
    policy = &app.addComponent<LoadRemotePolicy>();
    app.addComponent<LoadAdsInApp>();
    popups = &app.addComponent<LoadXmlImage>();
  }
  std::string zone(bool end) {
    const auto g = end ? AppInAppGetter::GetGame_ZoneACEnd(engine()) : AppInAppGetter::GetGame_ZoneAC(engine());
    return g ? g->GetLink() : "<none>";
  }
};

// Each piece starts with "|" and fills fixed positions when joined: the two switches are fields 0
// and 1, kNumbers 2 to 4, kSheet 5 and 6, kPopup 7 and 8. Put together in another order, the
// pieces would be read as different settings.
const std::string kSheet = "|ac=a.1,a.2,a.3,a.4|acpic={server}/sheet.png";
const std::string kPopup = "|pop=p.1|poppic={server}/pop.png";
const std::string kNumbers = "|case=1|load=6|show=3";
const std::string kGood = "privacy=on|policy=off" + kNumbers + kSheet + kPopup;

// The defaults are the values a game starts with, so a case states just what its text changes. The
// numbers in kNumbers (1, 6, 3) all differ from them (2, 5, 2), which makes a number that was not
// applied visible. Links are compared with "{server}" still in them, because the component keeps
// the link as it was sent.
struct Expect {
  int caseToUse = 2, loadTime = 5, showTime = 2;
  P privacy = P::Off;
  C policy = C::On;
  std::string popupId = "", popupLink = "";
  std::string zoneAC = "<none>";
};
const Expect kStart{};
const Expect kNumbersOnly{1, 6, 3};
// Everything applied except the two switches, which is what remains when field 0 is faulty, since
// the switches are read last.
const Expect kAllButSwitches{1, 6, 3, P::Off, C::On, "p.1", "{server}/pop.png", "a.1,a.2,a.3,a.4"};
const Expect kAll{1, 6, 3, P::On, C::Off, "p.1", "{server}/pop.png", "a.1,a.2,a.3,a.4"};

// Takes its Expect by value, so the shared constants stay unchanged from case to case.
Expect with(Expect e, std::function<void(Expect&)> change) {
  change(e);
  return e;
}

// The cases pin down the reading order: numbers (fields 2, 3, 4), popup (7, 8), zone (5, 6), then
// the switches (0, 1). A fault in field 7 therefore also costs the zone, while one in field 5
// leaves the popup in place. Each number is stored before the next is read: load=99999999999
// leaves caseToUse at 1 but loadTime at 5 and showTime at 2. Fewer than five fields set nothing;
// five to eight set the numbers only.
TEST(PolicyText, FieldsAreReadByPositionAndAFaultKeepsWhatCameBefore) {
  const struct Case {
    const char* name;
    std::string text;
    Expect expect;
  } cases[] = {
      {"well formed", kGood, kAll},
      {"fields past the ninth are ignored", kGood + "|extra=1|junk", kAll},
      {"anything but on is off", "privacy=hide|policy=show" + kNumbers + kSheet + kPopup,
       with(kAll, [](Expect& e) { e.privacy = P::Off, e.policy = C::Off; })},
      {"On and ON are not on", "privacy=On|policy=ON" + kNumbers + kSheet + kPopup,
       with(kAll, [](Expect& e) { e.privacy = P::Off, e.policy = C::Off; })},
      {"keys are never read, not even empty ones", "=on|=on" + kNumbers + kSheet + kPopup,
       with(kAll, [](Expect& e) { e.policy = C::On; })},
      {"empty text", "", kStart},
      {"four fields", "privacy=on|policy=off|case=1|load=6", kStart},
      {"five fields", "privacy=on|policy=off" + kNumbers, kNumbersOnly},
      {"eight fields", "privacy=on|policy=off" + kNumbers + kSheet + "|pop=p.1", kNumbersOnly},
      {"field 2 without =", "privacy=on|policy=off|case1|load=6|show=3" + kSheet + kPopup, kStart},
      {"field 3 not a number", "privacy=on|policy=off|case=1|load=six|show=3" + kSheet + kPopup,
       with(kStart, [](Expect& e) { e.caseToUse = 1; })},
      {"field 4 not a whole number", "privacy=on|policy=off|case=1|load=6|show=3s" + kSheet + kPopup,
       with(kStart, [](Expect& e) { e.caseToUse = 1, e.loadTime = 6; })},
      {"white space around a number is not part of it",
       "privacy=on|policy=off|case= 1|load=6\t|show=\r\n3 " + kSheet + kPopup, kAll},
      {"white space inside a number is", "privacy=on|policy=off|case=1 2|load=6|show=3" + kSheet + kPopup, kStart},
      {"numbers beyond 32 bits", "privacy=on|policy=off|case=1|load=99999999999|show=3" + kSheet + kPopup,
       with(kStart, [](Expect& e) { e.caseToUse = 1; })},
      {"signed numbers", "privacy=on|policy=off|case=-1|load=+7|show=0" + kSheet + kPopup,
       with(kAll, [](Expect& e) { e.caseToUse = -1, e.loadTime = 7, e.showTime = 0; })},
      {"field 7 without =", "privacy=on|policy=off" + kNumbers + kSheet + "|p.1|poppic={server}/pop.png", kNumbersOnly},
      {"field 5 without =", "privacy=on|policy=off" + kNumbers + "|a.1,a.2|acpic={server}/sheet.png" + kPopup,
       with(kNumbersOnly, [](Expect& e) { e.popupId = "p.1", e.popupLink = "{server}/pop.png"; })},
      {"field 0 without =", "privacyon|policy=off" + kNumbers + kSheet + kPopup, kAllButSwitches},
      {"field 1 without =", "privacy=on|policyoff" + kNumbers + kSheet + kPopup,
       with(kAllButSwitches, [](Expect& e) { e.privacy = P::On; })},
      {"an = inside a value cuts it", "privacy=on|policy=off" + kNumbers + kSheet + "|pop=p.1|poppic={server}/pop.png?size=big",
       with(kAll, [](Expect& e) { e.popupLink = "{server}/pop.png?size"; })},
      {"a text saved by an editor ends with a line break, which is not part of the last value",
       kGood + "\r\n", kAll},
      {"nor is white space before the text", " \n" + kGood, kAll},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, so nothing set by one text can pass for the result of the next.
    PolicyGame net;
    net.policy->ParseDataServer(c.text);
    // Lets the pictures arrive in frames of zero length, so no timed step of the components comes
    // due in between.
    net.settle();
    const Expect& e = c.expect;
    EXPECT_EQ(net.policy->caseToUse, e.caseToUse);
    EXPECT_EQ(net.policy->loadTime, e.loadTime);
    EXPECT_EQ(net.policy->showTime, e.showTime);
    EXPECT_EQ(net.policy->BtPrivacyShow, e.privacy);
    EXPECT_EQ(net.policy->PolicyShow, e.policy);
    EXPECT_EQ(net.popups->GooglePlayId, e.popupId);
    EXPECT_EQ(net.popups->imageLink, e.popupLink);
    // Holds for the cut link too: "{server}/pop.png?size" still names the path /pop.png, and the
    // query does not stop the server from answering.
    EXPECT_EQ(bool(net.popups->mySprite), !e.popupId.empty()) << "the popup picture downloads";
    EXPECT_EQ(net.zone(false), e.zoneAC);
    // The log keeps the text as received, including a closing line break that the parser leaves
    // out, and also when the parse stops at once.
    EXPECT_EQ(net.engine().journal().log.back(), c.text) << "the whole text is logged";
  }
}

// The popup (fields 2 and 3) is read before the zone (0 and 1), so a fault in field 0 or 1 still
// leaves p.2 set. Id and link are stored together: with field 3 faulty, the good id in field 2 is
// not kept either. The garbage text does split into four fields, but fields 2 and 3 have empty
// values and field 0 has no "=", so neither popup nor zone appears.
TEST(EndPolicyText, PopupFirstThenTheEndZone) {
  const std::string popup = "|popend=p.2|popendpic={server}/pop.png";
  const struct Case {
    const char* name;
    std::string text;
    std::string popupId, zone;
  } cases[] = {
      {"well formed", "acend=e.1,e.2,e.3,e.4|acendpic={server}/sheet.png" + popup, "p.2", "e.1,e.2,e.3,e.4"},
      {"three fields", "acend=e.1,e.2,e.3,e.4|acendpic={server}/sheet.png|popend=p.2", "", "<none>"},
      {"field 3 without =", "acend=e.1|acendpic={server}/sheet.png|popend=p.2|{server}/pop.png", "", "<none>"},
      {"field 0 without =", "e.1,e.2,e.3,e.4|acendpic={server}/sheet.png" + popup, "p.2", "<none>"},
      {"field 1 without =", "acend=e.1,e.2,e.3,e.4|{server}/sheet.png" + popup, "p.2", "<none>"},
      {"garbage", "\x01\xff||==|=", "", "<none>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PolicyGame net;
    // Counted after the game is built, so lines logged during set-up do not matter.
    const size_t logged = net.engine().journal().log.size();
    net.policy->ParseDataServerEnd(c.text);
    net.settle();
    EXPECT_EQ(net.popups->GooglePlayIdEnd, c.popupId);
    EXPECT_EQ(bool(net.popups->mySpriteEnd), !c.popupId.empty());
    EXPECT_EQ(net.zone(true), c.zone);
    EXPECT_EQ(net.zone(false), "<none>") << "the start zone is never touched";
    // Still the starting value: the end text carries no numbers and must not disturb those of the
    // policy text.
    EXPECT_EQ(net.policy->caseToUse, 2);
    EXPECT_EQ(net.engine().journal().log.size(), logged) << "nothing is logged";
  }
}

// The difference between nullopt and an empty string is what lets the parsers stop: a field
// without "=" is a fault, while "h=" is a valid empty value. The empty field between "||" still
// counts as a position, which gives six fields here, and an index past the end gives nullopt
// rather than reading out of range.
TEST(PolicyFields, ValueIsTheTextBetweenTheFirstAndTheNextEquals) {
  const PolicyFields f("a=b|c|=d|e=f=g||h=");
  EXPECT_EQ(f.size(), 6u);
  EXPECT_EQ(f.value(0), "b");
  EXPECT_EQ(f.value(1), std::nullopt);
  EXPECT_EQ(f.value(2), "d");
  EXPECT_EQ(f.value(3), "f");
  EXPECT_EQ(f.value(4), std::nullopt);
  EXPECT_EQ(f.value(5), "");
  EXPECT_EQ(f.value(6), std::nullopt);
  EXPECT_EQ(policyInteger(std::string("12")), 12);
  EXPECT_EQ(policyInteger(std::string(" 7\n")), 7);
  EXPECT_EQ(PolicyFields("a=b\n").value(0), "b");
  // 2147483648 is one more than a signed 32-bit number can hold. The last entry is a digit from
  // another script, so only ASCII digits count.
  for (const char* bad : {"", "+", "-", "+-1", "1.5", "0x10", "2147483648", "1 2", " ", "+ 1", "٣"})
    EXPECT_EQ(policyInteger(std::string(bad)), std::nullopt) << bad;
  // The lowest 32-bit value must pass although its digits without the sign would be out of range.
  EXPECT_EQ(policyInteger(std::string("-2147483648")), INT32_MIN);
}

}  // namespace
}  // namespace pimble::net
