// The terms popups, the privacy notice remembered for good, and the policy's privacy switches
// applied to a scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ads/test_connect.h"
#include "net/net_game.h"
#include "engine/storage/preferences.h"
#include "policy/load_remote_policy.h"
#include "policy/privacy_button.h"
#include "policy/privacy_manager.h"
#include "policy/remote_control_policy.h"
#include "policy/term_of_use.h"

namespace pimble::net {
namespace {

// Finds inactive objects as well, which lets a test tell a popup that was only hidden from one
// that was destroyed. Returns null when nothing has the name.
Object* anywhere(Engine& e, const std::string& name) {
  for (Object* o : e.allObjects())
    if (o->name() == name) return o;
  return nullptr;
}

TEST(PrivacyNotice, ShownUntilAcknowledgedOnceThenHiddenInEveryLaterRun) {
  // The process id keeps test processes running at the same time off each other's file. Removing
  // it first drops anything left by an earlier run that had the same id.
  const auto file = std::filesystem::temp_directory_path() / ("pimble_privacy_notice_" + std::to_string(::getpid()) + ".txt");
  std::filesystem::remove(file);
  {
    // The braces end the first game before the second one opens the file, so what the later run
    // remembers can only have come from disk.
    NetGame net(false, 1, std::make_unique<FilePreferences>(file.string()));
    net.loadScene("Home");
    ASSERT_TRUE(net.find("PrivacyFrame")) << "first run: the notice shows";
    net.component<PrivacyManager>("Privacy")->TriggerButtons(1);
    EXPECT_FALSE(net.find("PrivacyFrame"));
    EXPECT_EQ(net.engine().prefs().getInt("PrivacyFrame"), 1);
    net.component<PrivacyManager>("Privacy")->TriggerButtons(1);
    EXPECT_FALSE(net.find("PrivacyFrame")) << "acknowledging again keeps it hidden";
  }
  NetGame later(false, 1, std::make_unique<FilePreferences>(file.string()));
  later.loadScene("Home");
  EXPECT_FALSE(later.find("PrivacyFrame")) << "a later run remembers";
  std::filesystem::remove(file);
}

TEST(PrivacyNotice, OnlyExactlyOneHidesTheFrame) {
  for (int stored : {0, 2, -1, 1}) {
    auto prefs = std::make_unique<MemoryPreferences>();
    // Zero is not written at all, so that case stands for a first run with no stored value. The
    // others show that the frame tests for exactly 1, not for any non-zero number.
    if (stored) prefs->setInt("PrivacyFrame", stored);
    NetGame net(false, 1, std::move(prefs));
    net.loadScene("Home");
    EXPECT_EQ(net.find("PrivacyFrame") != nullptr, stored != 1) << stored;
  }
}

TEST(PrivacyPopup, ButtonsOpenAndCloseIt) {
  NetGame net;
  net.loadScene("Home");
  auto& privacy = *net.component<PrivacyManager>("Privacy");
  // 0 opens and 2 closes, and repeating either changes nothing. The unknown numbers come once in
  // each state, 7 while open and -1 while closed, to show that they leave the popup as it was.
  struct Press {
    int button;
    bool open;
  } presses[] = {{0, true}, {0, true}, {7, true}, {2, false}, {2, false}, {-1, false}};
  for (const auto& p : presses) {
    privacy.TriggerButtons(p.button);
    EXPECT_EQ(net.find("PrivacyPopup") != nullptr, p.open) << p.button;
  }
  EXPECT_EQ(net.engine().prefs().getInt("PrivacyFrame"), 0) << "only button 1 writes";
}

TEST(PrivacyPopup, PrivacyButtonsCarryTheirNumber) {
  NetGame net;
  net.loadScene("Home");
  auto& button = net.engine().createObject("Ok").addComponent<PrivacyButton>();
  // The button sits on a new object, so its manager has to be wired by hand before the first
  // click.
  button.manager = net.component<PrivacyManager>("Privacy");
  for (int but : {0, 1}) {
    button.but = but;
    button.onPointerClick();
  }
  // Still open after the second click: button 1 stores the acknowledgement and hides the frame but
  // leaves the popup alone.
  EXPECT_TRUE(net.find("PrivacyPopup"));
  EXPECT_FALSE(net.find("PrivacyFrame"));
  EXPECT_EQ(net.engine().prefs().getInt("PrivacyFrame"), 1);
}

TEST(TermsPopup, OpensThePrivacyPageAcceptsClosesAndRemoves) {
  NetGame net;
  net.loadScene("Home");
  auto& terms = *net.component<TermOfUse>("TermOfUse1");
  terms.OpenLinkHome();
  EXPECT_EQ(net.device->opened, (std::vector<std::string>{"https://maker.example/privacy/"}));
  // Closing only hides the object, so "TermOfUse1" can still be fetched and pressed further down.
  // DestroyPopup removes its object for good, which shows after the next frame.
  terms.ClosePopup();
  EXPECT_FALSE(net.find("TermOfUse1"));
  net.component<TermOfUse>("TermOfUse2")->DestroyPopup();
  net.engine().frame(0);
  EXPECT_FALSE(anywhere(net.engine(), "TermOfUse2"));
  // Needs the search that includes inactive objects, since this popup was closed above. The scene
  // change it asks for is carried out in the frame that follows.
  anywhere(net.engine(), "TermOfUse1")->getComponent<TermOfUse>()->PressOK();
  net.engine().frame(0);
  // The fixture has no "HomeLoading": the engine reports the scene it was asked for.
  EXPECT_EQ(net.engine().journal().log.back(), "scene not found: HomeLoading");
}

TEST(PolicySwitches, PrivacyButtonFollowsTheSwitchAndTheConnectionEveryFrame) {
  using P = LoadRemotePolicy::ParentsControl;
  struct Case {
    P button;
    bool online, shown;
  } cases[] = {{P::On, true, true}, {P::On, false, false}, {P::Off, true, false}, {P::Off, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "switch " << int(c.button) << " online " << c.online);
    NetGame net;
    // Must come before "Start" is loaded, because the first probe runs within the 0.1 s after it.
    if (!c.online) net.server.serveText("/probe", "down", 503);
    net.loadScene("Start");
    net.run(0.1);
    // The switch sits on "LoadAdsApp", which survives the scene change, so the value set here is
    // the one "Home" applies.
    net.component<LoadRemotePolicy>("LoadAdsApp")->BtPrivacyShow = c.button;
    net.loadScene("Home");
    net.run(0.1);
    EXPECT_EQ(net.find("BtPrivacy") != nullptr, c.shown);
  }
}

TEST(PolicySwitches, ButtonReturnsInTheFirstFrameTheDeviceIsOnlineAgain) {
  NetGame net;
  net.server.serveText("/probe", "down", 503);
  net.loadScene("Start");
  net.run(0.1);
  net.component<LoadRemotePolicy>("LoadAdsApp")->BtPrivacyShow = LoadRemotePolicy::ParentsControl::On;
  net.loadScene("Home");
  net.run(0.1);
  ASSERT_FALSE(net.find("BtPrivacy"));
  // Sets the flag itself instead of waiting for a probe, and the frame lasts zero seconds. The
  // button can therefore only return by reading the flag each frame, not by a timer.
  net.component<TestConnect>("LoadAdsApp")->Connected = true;
  net.engine().frame(0);
  EXPECT_TRUE(net.find("BtPrivacy"));
}

TEST(PolicySwitches, PolicyPopupFollowsTheSwitchOnceAtCreation) {
  for (auto show : {LoadRemotePolicy::PolicyControl::On, LoadRemotePolicy::PolicyControl::Off}) {
    NetGame net;
    net.loadScene("Start");
    // Stays valid across the load of "Home", because the object persists. The test relies on that
    // when it flips the switch afterwards.
    auto& policy = *net.component<LoadRemotePolicy>("LoadAdsApp");
    policy.PolicyShow = show;
    net.loadScene("Home");
    const bool on = show == LoadRemotePolicy::PolicyControl::On;
    EXPECT_EQ(net.find("PopUpPolicy") != nullptr, on);
    // Flipped to the opposite value after creation. A popup that read the switch again would
    // change sides during the next 0.1 s.
    policy.PolicyShow = on ? LoadRemotePolicy::PolicyControl::Off : LoadRemotePolicy::PolicyControl::On;
    net.run(0.1);
    EXPECT_EQ(net.find("PopUpPolicy") != nullptr, on) << "read once";
    EXPECT_FALSE(net.find("PopUpPolicy2"));
    // Opens the second popup whatever the switch says, as both passes of the loop expect it.
    net.component<RemoteControlPolicy>("PolicySwitches")->ShowPopup();
    EXPECT_TRUE(net.find("PopUpPolicy2"));
  }
}

TEST(PolicySwitches, WithoutLoadAdsAppTheSceneIsLeftAlone) {
  NetGame net;
  net.loadScene("Home");  // straight in: no persistent "LoadAdsApp"
  net.run(0.1);
  // With no switches to read, both objects stay active as the scene has them, even the button that
  // otherwise needs the switch on and a connection.
  EXPECT_TRUE(net.find("BtPrivacy"));
  EXPECT_TRUE(net.find("PopUpPolicy"));
}

}  // namespace
}  // namespace pimble::net
