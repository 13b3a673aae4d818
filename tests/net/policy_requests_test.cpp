// The two policy requests on real HTTP: the end-policy text is asked for 3 s of game time after
// the first frame whatever became of the policy text, neither is repeated, and a failure
// keeps every starting value.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "ads/app_in_app_getter.h"
#include "ads/load_xml_image.h"
#include "net/net_game.h"
#include "engine/render/sprite.h"
#include "policy/load_remote_policy.h"

namespace pimble::net {
namespace {

// Every setting here differs from its starting value: case 1 against 2, load 4 against 5, show 1
// against 2, privacy on against off and policy off against on. A test can therefore tell an
// applied policy from an ignored one.
const std::string kPolicy =
    "privacy=on|policy=off|case=1|load=4|show=1|ac=a.1,a.2,a.3,a.4|acpic={server}/sheet.png|pop=p.1|poppic={server}/pop.png";
const std::string kEndPolicy = "acend=e.1,e.2,e.3,e.4|acendpic={server}/sheet.png|popend=p.2|popendpic={server}/pop.png";

// Counts entries equal to the whole line; an entry that merely contains it does not count.
int logCount(Engine& e, const std::string& line) {
  const auto& log = e.journal().log;
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// servePolicy sets up the answer to /policy.txt, or leaves it out. caseToUse is the value expected
// afterwards: 1 if the text was applied, 2 if the starting value stayed.
struct PolicyCase {
  const char* name;
  std::function<void(test::HttpTestServer&)> servePolicy;
  int caseToUse;
};

TEST(PolicyRequests, EndPolicyIsAskedForThreeSecondsAfterStartWhateverTheFirstAnswer) {
  // The server error carries a valid policy as its body, so the status alone must keep it from
  // being applied. The garbage arrives as a successful answer, and its length of 5 is given
  // explicitly because the text begins with a NUL byte that would otherwise end it.
  const PolicyCase cases[] = {
      {"answered", [](auto& s) { s.serveText("/policy.txt", kPolicy); }, 1},
      {"server error", [](auto& s) { s.serveText("/policy.txt", kPolicy, 500); }, 2},
      {"garbage", [](auto& s) { s.serveText("/policy.txt", std::string("\0\xff|=|", 5)); }, 2},
      {"not there", [](auto&) {}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NetGame net;
    c.servePolicy(net.server);
    net.server.serveText("/policy-end.txt", kEndPolicy);
    net.loadScene("Start");
    // Stops just short of the 3 s mark. The next run of 0.2 s brings game time to about 3.1 s, so
    // the second request must fall between the two sets of checks.
    net.run(2.9);
    EXPECT_EQ(net.server.hits("/policy.txt"), 1);
    EXPECT_EQ(net.server.hits("/policy-end.txt"), 0);
    EXPECT_EQ(net.component<LoadRemotePolicy>("LoadAdsApp")->caseToUse, c.caseToUse);
    net.run(0.2);
    EXPECT_EQ(net.server.hits("/policy-end.txt"), 1);
    EXPECT_EQ(logCount(net.engine(), "DOWNLOAD END"), 1);
    EXPECT_EQ(net.component<LoadXmlImage>("LoadAdsApp")->GooglePlayIdEnd, "p.2");
    // Game time reaches about 10 s here, long enough for a second round at the same 3 s interval
    // to show up in the counts.
    net.run(7);
    EXPECT_EQ(net.server.hits("/policy.txt"), 1) << "never repeated";
    EXPECT_EQ(net.server.hits("/policy-end.txt"), 1);
    EXPECT_EQ(logCount(net.engine(), "DOWNLOAD END"), 1);
  }
}

TEST(PolicyRequests, ASlowPolicyArrivingAfterTheEndPolicyStillApplies) {
  NetGame net;
  net.server.serveDelayed("/policy.txt", kPolicy, std::chrono::milliseconds(800));
  net.server.serveText("/policy-end.txt", kEndPolicy);
  // The sheet has to be served, because an entry whose picture fails to load keeps no id list and
  // the GetLink checks below would find empty text.
  net.server.serveBytes("/sheet.png", iconSheetPng(), "image/png");
  // Loads through the engine directly, since NetGame::loadScene would settle and so wait for the
  // delayed policy text.
  net.engine().loadSceneNow("Start");
  auto& policy = *net.component<LoadRemotePolicy>("LoadAdsApp");
  // Game time runs on while the policy is still on its way.
  for (int i = 0; i < 190; ++i) net.engine().frame(1.f / 60);
  // 190 frames of 1/60 s are about 3.2 s of game time, run without pausing and so meant to finish
  // within the 800 ms delay. The end policy is thus asked for while the first text is still on its
  // way.
  EXPECT_EQ(policy.caseToUse, 2) << "starting values while waiting";
  net.settle();
  EXPECT_EQ(net.server.hits("/policy-end.txt"), 1);
  EXPECT_EQ(policy.caseToUse, 1);
  EXPECT_EQ(policy.loadTime, 4);
  EXPECT_EQ(policy.BtPrivacyShow, LoadRemotePolicy::ParentsControl::On);
  // stringDataJson holds the text that arrived last, so finding kPolicy here confirms that the
  // answers came in the reverse of their usual order.
  EXPECT_EQ(policy.stringDataJson(), kPolicy) << "the policy text came last";
  EXPECT_EQ(AppInAppGetter::GetGame_ZoneAC(net.engine())->GetLink(), "a.1,a.2,a.3,a.4");
  EXPECT_EQ(AppInAppGetter::GetGame_ZoneACEnd(net.engine())->GetLink(), "e.1,e.2,e.3,e.4");
}

TEST(PolicyRequests, ObjectAndValuesSurviveSceneLoads) {
  NetGame net;
  net.server.serveText("/policy.txt", kPolicy);
  net.loadScene("Start");
  // Lets the policy arrive in "Start", so the value checked later in "Home" has to have been
  // carried across the load.
  net.run(0.1);
  net.loadScene("Home");
  net.run(0.1);
  auto* policy = net.component<LoadRemotePolicy>("LoadAdsApp");
  ASSERT_TRUE(policy);
  EXPECT_EQ(policy->caseToUse, 1);
  EXPECT_TRUE(net.find("LoadAdsZoneB")) << "the zone-B loader is kept too";
}

// A file that cannot be opened gives an empty string rather than an error, which is why the
// pictures are checked for emptiness before they are served. Binary mode keeps their bytes
// unchanged.
std::string sampleFile(const std::string& name) {
  std::ifstream in(std::string(PIMBLE_GAME_DATA_DIR) + "/../server-samples/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ServerSamples, AreAWorkingSetOfTextsAndPictures) {
  NetGame net;
  for (const char* text : {"policy.txt", "policy-end.txt", "zone-b.xml"}) net.server.serveText(std::string("/") + text, sampleFile(text));
  for (const char* png : {"sheet-ac.png", "sheet-ac-end.png", "sheet-b.png", "popup.png", "popup-end.png"}) {
    const std::string bytes = sampleFile(png);
    ASSERT_FALSE(bytes.empty()) << png;
    net.server.serveBytes(std::string("/") + png, std::vector<uint8_t>(bytes.begin(), bytes.end()), "image/png");
  }
  net.loadScene("Start");
  // Runs past the 3 s mark so that the end policy is fetched too. run() settles after each frame,
  // so the pictures named by the texts have also arrived.
  net.run(3.2);
  auto& policy = *net.component<LoadRemotePolicy>("LoadAdsApp");
  EXPECT_EQ(policy.BtPrivacyShow, LoadRemotePolicy::ParentsControl::On);
  // On is also the starting value, so this only shows that the sample does not switch it off. The
  // privacy check above does prove that the text was read, as that value starts Off.
  EXPECT_EQ(policy.PolicyShow, LoadRemotePolicy::PolicyControl::On);
  auto& popups = *net.component<LoadXmlImage>("LoadAdsApp");
  EXPECT_TRUE(popups.mySprite && popups.mySpriteEnd);
  Engine& e = net.engine();
  ASSERT_TRUE(AppInAppGetter::GetGame_ZoneAC(e) && AppInAppGetter::GetGame_ZoneACEnd(e));
  EXPECT_TRUE(AppInAppGetter::GetGame_ZoneAC(e)->GetImage() && AppInAppGetter::GetGame_ZoneACEnd(e)->GetImage());
  for (const auto& game : AppInAppGetter::state(e).games_zoneB) EXPECT_TRUE(game && game->GetImage());
}

TEST(NetworkOff, StartingValuesNoPromotionsAndThePlainQuitDialog) {
  NetGame net(/*offline=*/true);
  // Both texts are there to be had, so the starting values below come from the game being offline
  // and not from missing answers.
  net.server.serveText("/policy.txt", kPolicy);
  net.server.serveText("/policy-end.txt", kEndPolicy);
  net.loadScene("Start");
  // Passes the 3 s mark, when the end policy would be asked for.
  net.run(4);
  auto& policy = *net.component<LoadRemotePolicy>("LoadAdsApp");
  EXPECT_EQ(policy.caseToUse, 2);
  EXPECT_EQ(policy.loadTime, 5);
  EXPECT_EQ(policy.showTime, 2);
  EXPECT_EQ(policy.BtPrivacyShow, LoadRemotePolicy::ParentsControl::Off);
  EXPECT_EQ(policy.PolicyShow, LoadRemotePolicy::PolicyControl::On);
  EXPECT_EQ(net.server.hits("/policy.txt") + net.server.hits("/policy-end.txt") + net.server.hits("/probe"), 0);
  EXPECT_FALSE(AppInAppGetter::GetGame_ZoneAC(net.engine()));
  EXPECT_FALSE(AppInAppGetter::GetGame_ZoneB(net.engine()));

  net.loadScene("Home");
  net.run(2);
  EXPECT_FALSE(net.find("xmlTems")) << "the promotion popup hides itself";
  EXPECT_FALSE(net.find("BtPrivacy"));
  EXPECT_TRUE(net.find("PopUpPolicy"));
  for (const char* tile : {"PromoTile", "PromoTileEnd"}) EXPECT_FALSE(net.component<SpriteRenderer>(tile)->sprite);
  // find() gives null for a name it does not know, so the fixture's "Home" scene must contain both
  // objects.
  for (const char* name : {"TermOfUse2", "TermOfUse1"}) net.find(name)->setActive(false);
  net.pressBack();
  EXPECT_EQ(net.engine().timeScale(), 0);
  EXPECT_TRUE(net.find("bg2") && net.find("yes2") && net.find("no2"));
  // Joined with "or", the check fails if even one of these four objects is found.
  EXPECT_FALSE(net.find("bg1") || net.find("img1") || net.find("img2") || net.find("rateButt"));
}

}  // namespace
}  // namespace pimble::net
