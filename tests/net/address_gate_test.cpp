// Every way the game opens an address waits for the grown-up gate: the promotion tiles, the
// quit dialog's tiles and its more-games button, the promotion popup, the home screen's
// more-games button and the privacy link. With the gate off they open at once, as before.
#include <gtest/gtest.h>

#include <functional>

#include "ads/app_in_app_ads.h"
#include "ads/app_in_app_ads_zone_b.h"
#include "ads/dialog_quit.h"
#include "ads/load_xml_image.h"
#include "ads/xml_image.h"
#include "flow/button_control.h"
#include "net/net_game.h"
#include "engine/gate/parental_gate.h"
#include "policy/term_of_use.h"

namespace pimble::net {
namespace {

// Each call creates a new object named "Caller" and hangs a T on it, so a path can tap a component
// without the scene having to hold one. The engine inside net holds the object, so the reference
// must not be used after net is gone.
template <class T>
T& added(NetGame& net) {
  return net.engine().createObject("Caller").template addComponent<T>();
}

struct Path {
  const char* name;
  std::function<void(NetGame&)> open;
  const char* address;
};

// Each entry does the tap in open and names the one address that tap must lead to. The ids differ
// between the tiles and the popup, so an address that came from the wrong source would not match.
const Path kPaths[] = {
    {"promotion tile",
     [](NetGame& net) {
       auto& tile = added<AppInAppAds>(net);
       tile.linkConnect = "g.tile";
       tile.onPointerClick();
     },
     "market://details?id=g.tile"},
    {"quit dialog tile",
     [](NetGame& net) {
       auto& tile = added<AppInAppAdsZoneB>(net);
       tile.linkConnect = "g.dialog";
       tile.onPointerClick();
     },
     "market://details?id=g.dialog"},
    {"quit dialog's more games", [](NetGame& net) { added<DialogQuit>(net).MoreGame(); },
     "market://details?id=com.vantrellstudio.Pimbletot"},
    {"promotion popup",
     [](NetGame& net) {
       // The popup takes its address from the LoadXmlImage on "LoadAdsApp", not from the XmlImage
       // that is tapped. That object comes with the "Start" scene, so the scene has to be loaded
       // before open runs.
       net.component<LoadXmlImage>("LoadAdsApp")->GooglePlayId = "g.popup";
       added<XmlImage>(net).gotoLink();
     },
     "market://details?id=g.popup"},
    {"home's more games", [](NetGame& net) { added<ButtonControl>(net).MoreGame(); },
     "market://search?q=pub:Vantrell+Studio"},
    {"privacy link", [](NetGame& net) { added<TermOfUse>(net).OpenLinkHome(); }, "https://maker.example/privacy/"},
};

TEST(AddressGate, EveryPathAsksFirstAndOpensOnlyOncePassed) {
  // In the gate-off row the answer is still Refuse, so an address that opens there shows that the
  // answer was not consulted.
  struct Setting {
    bool gate;
    GateAnswer answer;
    bool opens;
    const char* outcome;  // "" when no gate shows
  } settings[] = {
      {true, GateAnswer::Refuse, false, "refused"},
      {true, GateAnswer::Pass, true, "passed"},
      {false, GateAnswer::Refuse, true, ""},
  };
  for (const Setting& s : settings) {
    for (const Path& path : kPaths) {
      SCOPED_TRACE(std::string(path.name) + (s.gate ? (s.opens ? ", passed" : ", refused") : ", gate off"));
      // A new offline game for each combination starts with an empty device list and an empty
      // journal, so the exact counts below belong to this one tap.
      NetGame net(true);
      net.loadScene("Start");
      net.engine().gate().setEnabled(s.gate);
      net.engine().gate().setAnswer(s.answer);
      path.open(net);
      net.engine().frame(0);
      // Comparing the whole list also catches an address that is opened twice.
      EXPECT_EQ(net.device->opened, s.opens ? std::vector<std::string>{path.address} : std::vector<std::string>{});
      const auto& gates = net.engine().journal().gates;
      if (*s.outcome) {
        ASSERT_EQ(gates.size(), 1u);
        EXPECT_EQ(gates[0].url, path.address);
        EXPECT_EQ(gates[0].outcome, s.outcome);
      } else {
        EXPECT_TRUE(gates.empty());
      }
    }
  }
}

TEST(AddressGate, AddressesThatAreNeverOpenedDoNotBotherAGrownUp) {
  NetGame net(true);
  net.engine().gate().setEnabled(true);
  // No answer is set here, because a file address must reach neither the gate nor the device.
  net.engine().openUrl("file:///etc/passwd");
  EXPECT_TRUE(net.engine().journal().gates.empty());
  EXPECT_TRUE(net.device->opened.empty());
}

}  // namespace
}  // namespace pimble::net
