// The grown-up gate over the game's own home screen: what a person can do with it (hold it to
// the end, let go early, close it, press back, walk away), the pause while it shows and what it
// gives back, and that nothing under it can be reached.
#include <gtest/gtest.h>

#include <functional>

#include "app/runner/game_setup.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/services/device_services.h"
#include "engine/net/http.h"
#include "engine/gate/parental_gate.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"
#include "engine/assets/scene_loader.h"
#include "device/sdl/svg_decoder.h"

namespace pimble {
namespace {

constexpr const char* kAddress = "https://maker.example/privacy/";

// Runs the real Home scene with a recording device in place of the system, so that an address the
// game opens ends up in a list the tests can read.
struct GateGame {
  // Not owned: the engine receives the device with its services, so this is valid only while the
  // engine lives.
  RecordingDevice* device = nullptr;
  std::unique_ptr<Engine> engine;

  explicit GateGame(bool gate = true) {
    EngineServices s;
    s.registry = makeGameRegistry();
    s.assets = std::make_shared<AssetLibrary>(PIMBLE_GAME_DATA_DIR);
    addSvgDecoder(*s.assets);
    s.scenes = std::make_shared<DataSceneSource>(PIMBLE_GAME_DATA_DIR, s.assets);
    auto http = std::make_unique<HttpClient>();
    // Keeps the scene from sending any requests during a test.
    http->setOffline(true);
    s.http = std::move(http);
    auto dev = std::make_unique<RecordingDevice>(true);
    // Taken before the move below, which leaves dev empty.
    device = dev.get();
    s.device = std::move(dev);
    s.parentalGate = gate;
    s.seed = 1;
    engine = std::make_unique<Engine>(std::move(s));
    engine->loadSceneNow("Home");
    EXPECT_EQ(engine->sceneName(), "Home");
    run(0.1);
  }
  ParentalGate& gate() { return engine->gate(); }
  void run(double seconds) {
    // Steps whole frames of a sixtieth of a second. The small margin stops rounding from adding a
    // frame: run(0.1) gives 6 frames and run(2.05) gives 123.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine->frame(1.f / 60);
  }
  // The gate must be showing, as its overlay and the named part are used without a null check. The
  // result is in the coordinates that the pointer queue takes.
  Vec2 screen(const std::string& gatePart) {
    Object* part = gate().overlay()->findChild(gatePart);
    return engine->mainCamera()->worldToScreen(part->position());
  }
  // Runs one frame so that the queued event is handled. The pointer then stays down until release,
  // so press followed by run is a hold.
  void press(Vec2 at) {
    engine->input().queuePointerDown(at);
    engine->frame(1.f / 60);
  }
  void release(Vec2 at) {
    engine->input().queuePointerUp(at);
    engine->frame(1.f / 60);
  }
  void tap(Vec2 at) {
    press(at);
    release(at);
  }
  // Returns the first object of that name, or null, which is how the tests see that the gate's
  // picture has gone.
  Object* anywhere(const std::string& name) {
    for (Object* o : engine->allObjects())
      if (o->name() == name) return o;
    return nullptr;
  }
};

TEST(ParentalGate, OnlyAFullHoldOpensTheAddress) {
  struct Case {
    const char* name;
    std::function<void(GateGame&)> act;
    const char* outcome;
  } cases[] = {
      {"held two seconds", [](GateGame& g) { g.press(g.screen("Hold")); g.run(2.05); }, "passed"},
      {"let go early, then left alone",
       [](GateGame& g) {
         g.press(g.screen("Hold"));
         // Half a second short of the two that a hold needs.
         g.run(1.5);
         g.release(g.screen("Hold"));
         // By now 11 s have passed since the gate opened, but only 9.5 since the release, so it
         // must still show. The further 0.6 s brings that to 10.1 and times it out.
         g.run(9.5);
         EXPECT_TRUE(g.gate().showing()) << "letting go starts the ten seconds again";
         EXPECT_FALSE(g.gate().holding());
         g.run(0.6);
       },
       "timed out"},
      {"close button", [](GateGame& g) { g.tap(g.screen("Close")); }, "closed"},
      {"back key", [](GateGame& g) { g.engine->input().queueBack(); g.engine->frame(1.f / 60); }, "back"},
      {"left alone", [](GateGame& g) { g.run(10.05); }, "timed out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh game for each case, so the journal and the list of opened addresses start empty.
    GateGame g;
    g.engine->openUrl(kAddress);
    // Checked before acting, since finding a button on screen needs the overlay. It exists as soon
    // as openUrl returns, without a frame in between.
    ASSERT_TRUE(g.gate().overlay()) << (g.engine->journal().log.empty() ? "" : g.engine->journal().log.back());
    c.act(g);
    g.engine->frame(1.f / 60);
    EXPECT_FALSE(g.gate().showing());
    // The std::string makes this compare text; two plain char pointers would compare addresses.
    EXPECT_EQ(g.device->opened, c.outcome == std::string("passed") ? std::vector<std::string>{kAddress}
                                                                   : std::vector<std::string>{});
    // ASSERT guards the index in the next check.
    ASSERT_EQ(g.engine->journal().gates.size(), 1u);
    EXPECT_EQ(g.engine->journal().gates[0].outcome, c.outcome);
    EXPECT_FALSE(g.anywhere("ParentalGate")) << "the gate's picture goes";
    EXPECT_EQ(g.engine->timeScale(), 1);
    EXPECT_FALSE(g.engine->audio().paused());
  }
}

// Counts the presses that reach it.
struct Pressed : Component {
  int presses = 0;
  void onPointerDown() override { ++presses; }
};

TEST(ParentalGate, PausesTheGameAndKeepsEverythingUnderItOutOfReach) {
  GateGame g;
  Object& under = g.engine->createObject("Under");
  under.setPosition({0, -1.3f, 0});  // right under the hold button
  // Reaches three units each way from the object's centre, so it lies under the hold button and
  // well around it.
  under.addComponent<BoxCollider2D>().size = {6, 6};
  under.addComponent<SpriteRenderer>().sortingLayerName = "UI";
  under.getComponent<SpriteRenderer>()->sortingOrder = 1000;
  auto& pressed = under.addComponent<Pressed>();
  // Worked out before the gate opens, and used again after it has closed to tap the very same
  // spot.
  const Vec2 at = g.engine->mainCamera()->worldToScreen(under.position());
  g.engine->openUrl(kAddress);
  EXPECT_EQ(g.engine->timeScale(), 0);
  EXPECT_TRUE(g.engine->audio().paused());
  const double gameTime = g.engine->time().time;
  // Lands on the hold button, but two frames are far too short to pass the gate.
  g.tap(at);
  // This tap must not close the gate either, as the check for showing below confirms.
  g.tap(g.engine->mainCamera()->worldToScreen({-2.5f, 4.5f, 0}));  // the shade at the edge
  g.run(1);
  EXPECT_EQ(g.engine->time().time, gameTime);
  EXPECT_EQ(pressed.presses, 0) << "even what sorts in front of the gate is out of reach";
  EXPECT_TRUE(g.gate().showing());
  g.engine->input().queueBack();
  g.engine->frame(1.f / 60);
  EXPECT_FALSE(g.engine->find("DialogQuit")) << "the back key closes the gate, not opens the quit dialog";
  EXPECT_TRUE(g.device->opened.empty());
  // Also proves the setup: the same tap does reach the object, so the zero above was the gate's
  // doing and not a missed target.
  g.tap(at);
  EXPECT_EQ(pressed.presses, 1) << "once the gate is gone the game is reachable again";
}

TEST(ParentalGate, GivesBackThePauseItFoundAndAnswersOneAddressAtATime) {
  GateGame g;
  g.engine->input().queueBack();
  g.run(0.1);
  ASSERT_TRUE(g.engine->find("DialogQuit")) << "the quit dialog pauses the game first";
  ASSERT_EQ(g.engine->timeScale(), 0);
  g.engine->openUrl(kAddress);
  // Asked for while the gate already shows, so it is dropped rather than queued: only the first
  // address opens and the journal gets a single entry.
  g.engine->openUrl("market://details?id=another.game");
  g.press(g.screen("Hold"));
  g.run(2.05);
  EXPECT_EQ(g.device->opened, std::vector<std::string>{kAddress});
  EXPECT_EQ(g.engine->journal().gates.size(), 1u);
  // The gate restores the time scale it found, here 0, instead of setting it to 1.
  EXPECT_EQ(g.engine->timeScale(), 0) << "the dialog's pause stays";
  EXPECT_TRUE(g.engine->audio().paused());
  EXPECT_TRUE(g.engine->find("DialogQuit"));
}

TEST(ParentalGate, StandsInTheSamePlaceOnScreenWhateverTheCameraShows) {
  Vec2 usual;
  // The size of 5 has to come first, because that pass records the place the others are compared
  // with.
  for (float size : {5.f, 2.5f, 8.f}) {
    SCOPED_TRACE(size);
    GateGame g;
    g.engine->mainCamera()->orthographicSize = size;
    // Moves the camera as well as zooming it, so the gate has to follow both.
    g.engine->mainCamera()->object().setPosition({1, -2, -10});
    g.engine->openUrl(kAddress);
    const Vec2 hold = g.screen("Hold");
    if (size == 5) usual = hold;
    EXPECT_NEAR(hold.x, usual.x, 0.5);
    EXPECT_NEAR(hold.y, usual.y, 0.5);
    // Being drawn in the right place is not enough; the button must also take the press there.
    g.press(hold);
    g.run(2.05);
    EXPECT_EQ(g.device->opened, std::vector<std::string>{kAddress});
  }
}

TEST(ParentalGate, OffOpensAtOnceWithNothingInTheWay) {
  GateGame g(false);
  g.engine->openUrl(kAddress);
  // Checked with no frame run since openUrl, so the address is passed on within the call itself.
  EXPECT_EQ(g.device->opened, std::vector<std::string>{kAddress});
  EXPECT_FALSE(g.gate().showing());
  EXPECT_TRUE(g.engine->journal().gates.empty());
  EXPECT_EQ(g.engine->timeScale(), 1);
}

}  // namespace
}  // namespace pimble
