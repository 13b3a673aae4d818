// The grown-up gate over the game's own home screen: what a person can do with it (tap the row it
// asks for, tap a wrong one, close it, press back, walk away), the lock after three wrong rows,
// the pause while it shows and what it gives back, and that nothing under it can be reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "app/runner/game_setup.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/services/device_services.h"
#include "engine/net/http.h"
#include "engine/gate/parental_gate.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_label.h"
#include "engine/assets/scene_loader.h"
#include "device/sdl/svg_decoder.h"

namespace pimble {
namespace {

// The tests hand this to openUrl and compare it with what the recording device collected, so the
// text has to reach the device unchanged.
constexpr const char* kAddress = "https://maker.example/privacy/";

// Builds an engine on the game's own data with the network offline, a recording device and a fixed
// seed, and starts it in the Home scene. Taps and key presses are queued on the engine's input and
// take effect in the frame run straight after, so the helpers drive the gate the way a player
// would.
struct GateGame {
  RecordingDevice* device = nullptr;
  std::unique_ptr<Engine> engine;

  explicit GateGame(bool gate = true) {
    EngineServices s;
    s.registry = makeGameRegistry();
    s.assets = std::make_shared<AssetLibrary>(PIMBLE_GAME_DATA_DIR);
    addSvgDecoder(*s.assets);
    s.scenes = std::make_shared<DataSceneSource>(PIMBLE_GAME_DATA_DIR, s.assets);
    auto http = std::make_unique<HttpClient>();
    http->setOffline(true);
    s.http = std::move(http);
    auto dev = std::make_unique<RecordingDevice>(true);
    // Taken before the move below, which leaves dev null. The device then belongs to the engine's
    // services, so this pointer is good only while engine lives.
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
    // The 1e-9 keeps rounding in t from adding a frame at the end: run(0.1) gives six frames, at t
    // = 0 to 5/60, and run(1) gives sixty.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine->frame(1.f / 60);
  }
  // Finds a part of the open gate by its object name and turns its world position into the screen
  // point a finger would touch. The gate has to be open and the name has to exist, as neither
  // pointer is checked.
  Vec2 screen(const std::string& gatePart) {
    Object* part = gate().overlay()->findChild(gatePart);
    return mainCamera(*engine)->worldToScreen(part->position());
  }
  // Queues the press and runs one frame to deliver it. With release doing the same, a tap takes
  // two frames and its down and up never share one.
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
  void tapKey(int digit) { tap(screen("Key" + std::to_string(digit))); }
  void answer() {
    // Copied before the first tap, so the digits stay those of this task even if the gate sets
    // another one while the taps run.
    const auto row = gate().task();
    for (int digit : row) tapKey(digit);
  }
  // A row that differs from the task in its last number.
  void answerWrong() {
    auto row = gate().task();
    // The modulo keeps it a digit: 9 becomes 0. The new number may repeat one already in the row,
    // as 7 2 9 4 1 becomes 7 2 9 4 2.
    row.back() = (row.back() + 1) % 10;
    for (int digit : row) tapKey(digit);
  }
  // Searches all objects of the engine, not just the gate's children, and gives null when none has
  // the name. That makes it fit for checking that the gate's root is gone.
  Object* anywhere(const std::string& name) {
    for (Object* o : engine->allObjects())
      if (o->name() == name) return o;
    return nullptr;
  }
};

TEST(ParentalGate, OnlyTheRowItAsksForOpensTheAddress) {
  // Each case gets a game of its own with the gate already open, acts on it, and names the outcome
  // the journal must hold. Only "passed" may lead to an opened address.
  struct Case {
    const char* name;
    std::function<void(GateGame&)> act;
    const char* outcome;
  } cases[] = {
      {"the row in order", [](GateGame& g) { g.answer(); }, "passed"},
      {"a wrong row, then the new task's row",
       [](GateGame& g) {
         // Noted before the wrong row, because that row replaces both the task and the keypad.
         const int task = g.gate().taskNumber();
         const auto keypad = g.gate().keypad();
         g.answerWrong();
         EXPECT_TRUE(g.gate().showing());
         EXPECT_EQ(g.gate().taskNumber(), task + 1);
         EXPECT_EQ(g.gate().entered(), 0);
         EXPECT_NE(g.gate().keypad(), keypad) << "the keys change places with the task";
         g.engine->frame(1.f / 60);
         g.answer();
       },
       "passed"},
      {"the old task's row after a wrong one",
       [](GateGame& g) {
         // The old row is itself wrong once the task has changed. So the rows here count one, two
         // and three, and the third closes the gate.
         const auto old = g.gate().task();
         g.answerWrong();
         g.engine->frame(1.f / 60);
         for (int digit : old) g.tapKey(digit);
         g.answerWrong();
         EXPECT_FALSE(g.gate().showing()) << "three wrong rows close it";
       },
       "wrong"},
      {"the right numbers out of order",
       [](GateGame& g) {
         auto row = g.gate().task();
         // The digits of a row all differ, so the swap really changes it, yet the set of digits
         // stays the same. A check that ignored order would let this through.
         std::swap(row[0], row[1]);
         for (int digit : row) g.tapKey(digit);
         EXPECT_EQ(g.gate().wrongAnswers(), 1);
         g.run(0.1);
         g.gate().close();
       },
       "closed"},
      {"close button", [](GateGame& g) { g.tap(g.screen("Close")); }, "closed"},
      {"back key", [](GateGame& g) { g.engine->input().queueBack(); g.engine->frame(1.f / 60); }, "back"},
      {"left alone", [](GateGame& g) { g.run(20.05); }, "timed out"},
      {"touched now and then, then left alone",
       [](GateGame& g) {
         // Three rounds of 15 seconds add up to 45, well past the twenty, so the gate survives
         // only if a tap on the shade, which answers nothing, restarts the count.
         for (int i = 0; i < 3; ++i) {
           g.run(15);
           g.tap(mainCamera(*g.engine)->worldToScreen({-2.5f, 4.5f, 0}));  // the shade at the edge
         }
         g.tapKey(g.gate().task()[0]);
         // Counted from the key tap: 19.9 seconds is still inside the limit, and the further 0.2
         // takes it to 20.1.
         g.run(19.9);
         EXPECT_TRUE(g.gate().showing()) << "every touch starts the twenty seconds again";
         g.run(0.2);
       },
       "timed out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GateGame g;
    g.engine->openUrl(kAddress);
    ASSERT_TRUE(g.gate().overlay()) << (g.engine->journal().log.empty() ? "" : g.engine->journal().log.back());
    g.engine->frame(1.f / 60);
    c.act(g);
    g.engine->frame(1.f / 60);
    EXPECT_FALSE(g.gate().showing());
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    EXPECT_EQ(g.device->opened, c.outcome == std::string("passed") ? std::vector<std::string>{kAddress}
                                                                   : std::vector<std::string>{});
    // One gate leaves one entry however many rows were tried in it. The assert also guards the
    // index on the next line.
    ASSERT_EQ(g.engine->journal().gates.size(), 1u);
    EXPECT_EQ(g.engine->journal().gates[0].outcome, c.outcome);
    EXPECT_FALSE(g.anywhere("ParentalGate")) << "the gate's picture goes";
    EXPECT_EQ(g.engine->timeScale(), 1);
    EXPECT_FALSE(g.engine->audio().paused());
  }
}

TEST(ParentalGate, EachTaskIsNewAndItsWordsSayItInThePlayersLanguage) {
  GateGame g;
  std::vector<std::array<int, ParentalGate::kDigits>> rows;
  std::vector<std::array<int, 10>> keypads;
  // Six gates in a row in one engine, each closed unanswered, so new tasks and keypads have to
  // come without a wrong row in between.
  for (int i = 0; i < 6; ++i) {
    g.engine->openUrl(kAddress);
    g.engine->frame(1.f / 60);
    const auto row = g.gate().task();
    EXPECT_EQ(std::set<int>(row.begin(), row.end()).size(), row.size()) << "five different numbers";
    rows.push_back(row);
    keypads.push_back(g.gate().keypad());
    // Every key stands where the keypad says.
    for (size_t place = 0; place < 10; ++place) {
      const Object* spot = g.gate().overlay()->findChild("Spot" + std::to_string(place));
      const Object* key = g.gate().overlay()->findChild("Key" + std::to_string(g.gate().keypad()[place]));
      EXPECT_NEAR((spot->position() - key->position()).length(), 0, 1e-4) << place;
    }
    const auto* words = g.gate().overlay()->findChild("Instruction")->getComponent<TextLabel>();
    std::string shown;
    // The label has wrapped the sentence into lines; joining them with single spaces gives back
    // the whole sentence to compare with the journal.
    for (const std::string& line : words->lines()) shown += (shown.empty() ? "" : " ") + line;
    EXPECT_EQ(shown, g.engine->journal().gates.back().task);
    // The middle number stands for the row: its word comes from the text table in the current
    // language and must appear in the sentence.
    const std::string number = g.engine->texts().text("number." + std::to_string(row[2]));
    EXPECT_NE(shown.find(number), std::string::npos) << shown;
    g.gate().close();
  }
  // Sorting puts equal rows side by side, which std::unique needs to find them. It returns the end
  // only when nothing was repeated.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(std::unique(rows.begin(), rows.end()), rows.end()) << "no task comes twice";
  std::sort(keypads.begin(), keypads.end());
  EXPECT_EQ(std::unique(keypads.begin(), keypads.end()), keypads.end());

  std::string error;
  TextTable spanish = TextTable::fromFile(std::string(PIMBLE_GAME_DATA_DIR) + "/texts.json", error);
  spanish.setLanguage("es");
  // A fixed row lets the whole sentence be written out, with the comma list, the "y" before the
  // last number and the closing words.
  EXPECT_EQ(spanish.format("es", ParentalGate::kTaskKey, gateTaskWords({7, 2, 9, 4, 1})),
            "Para adultos: toca los números siete, dos, nueve, cuatro y uno, en este orden.");
}

TEST(ParentalGate, ThreeWrongRowsRefuseEveryGateForAMinuteOfRealTimeInAnyScene) {
  GateGame g;
  g.engine->openUrl(kAddress);
  g.engine->frame(1.f / 60);
  for (int i = 0; i < ParentalGate::kWrongAnswers; ++i) {
    g.answerWrong();
    g.engine->frame(1.f / 60);
  }
  EXPECT_EQ(g.engine->journal().gates.back().outcome, "wrong");
  g.engine->loadSceneNow("SelectChar");
  g.engine->setTimeScale(0);  // game time standing still does not shorten the lock
  // 59 seconds falls inside the minute and the 1.05 below takes it just past. As the gate then
  // opens, the refused attempt in between did not start the lock anew.
  g.run(59);
  g.engine->openUrl(kAddress);
  EXPECT_FALSE(g.gate().showing());
  // A refused attempt is written to the journal too, as an entry of its own.
  EXPECT_EQ(g.engine->journal().gates.back().outcome, "locked");
  EXPECT_TRUE(g.device->opened.empty());
  g.run(1.05);
  g.engine->setTimeScale(1);
  g.engine->openUrl(kAddress);
  ASSERT_TRUE(g.gate().showing()) << "a minute later it asks again";
  g.engine->frame(1.f / 60);
  EXPECT_EQ(g.gate().wrongAnswers(), 0);
  g.answer();
  EXPECT_EQ(g.device->opened, std::vector<std::string>{kAddress});
}

// Counts the presses that reach it.
struct Pressed : Component {
  int presses = 0;
  void onPointerDown() override { ++presses; }
};

TEST(ParentalGate, PausesTheGameAndKeepsEverythingUnderItOutOfReach) {
  GateGame g;
  Object& under = g.engine->createObject("Under");
  under.setPosition({0, -0.75f, 0});  // right under the middle of the keypad
  under.addComponent<BoxCollider2D>().size = {6, 6};
  under.addComponent<SpriteRenderer>().sortingLayerName = "UI";
  under.getComponent<SpriteRenderer>()->sortingOrder = 1000;
  auto& pressed = under.addComponent<Pressed>();
  // Worked out before the gate opens and used again after it closes, so both taps hit the same
  // point.
  const Vec2 at = mainCamera(*g.engine)->worldToScreen(under.position());
  g.engine->openUrl(kAddress);
  EXPECT_EQ(g.engine->timeScale(), 0);
  EXPECT_TRUE(g.engine->audio().paused());
  // Read right after openUrl with no frame in between, as the pause is already in force by then.
  // With a time scale of 0 nothing is added, so the exact comparison below holds.
  const double gameTime = g.engine->time().time;
  g.tap(at);
  g.tap(mainCamera(*g.engine)->worldToScreen({-2.5f, 4.5f, 0}));  // the shade at the edge
  g.run(1);
  EXPECT_EQ(g.engine->time().time, gameTime);
  EXPECT_EQ(pressed.presses, 0) << "even what sorts in front of the gate is out of reach";
  EXPECT_TRUE(g.gate().showing());
  g.engine->input().queueBack();
  g.engine->frame(1.f / 60);
  EXPECT_FALSE(g.engine->find("DialogQuit")) << "the back key closes the gate, not opens the quit dialog";
  EXPECT_TRUE(g.device->opened.empty());
  g.tap(at);
  // Exactly one also shows that the taps made while the gate was open were not kept and delivered
  // later.
  EXPECT_EQ(pressed.presses, 1) << "once the gate is gone the game is reachable again";
}

TEST(ParentalGate, GivesBackThePauseItFoundAndAnswersOneAddressAtATime) {
  GateGame g;
  g.engine->input().queueBack();
  g.run(0.1);
  ASSERT_TRUE(g.engine->find("DialogQuit")) << "the quit dialog pauses the game first";
  ASSERT_EQ(g.engine->timeScale(), 0);
  g.engine->openUrl(kAddress);
  // Asked for while the gate is already up. It is dropped, not queued: after the answer the device
  // holds only the first address and the journal only one gate.
  g.engine->openUrl("market://details?id=another.game");
  g.engine->frame(1.f / 60);
  g.answer();
  EXPECT_EQ(g.device->opened, std::vector<std::string>{kAddress});
  EXPECT_EQ(g.engine->journal().gates.size(), 1u);
  // The gate has to put back the scale it found, here 0. Setting it to 1 on closing would start
  // the game running behind the dialog.
  EXPECT_EQ(g.engine->timeScale(), 0) << "the dialog's pause stays";
  EXPECT_TRUE(g.engine->audio().paused());
  EXPECT_TRUE(g.engine->find("DialogQuit"));
}

TEST(ParentalGate, StandsInTheSamePlaceOnScreenWhateverTheCameraShows) {
  Vec2 usual;
  for (float size : {5.f, 2.5f, 8.f}) {
    SCOPED_TRACE(size);
    GateGame g;
    mainCamera(*g.engine)->orthographicSize = size;
    mainCamera(*g.engine)->object().setPosition({1, -2, -10});
    g.engine->openUrl(kAddress);
    const Vec2 spot = g.screen("Spot0");
    // Size 5 has to come first in the list, as its pass fills in the place that the other sizes
    // are compared with, to within half a pixel.
    if (size == 5) usual = spot;
    EXPECT_NEAR(spot.x, usual.x, 0.5);
    EXPECT_NEAR(spot.y, usual.y, 0.5);
    g.engine->frame(1.f / 60);
    // Answering goes through real taps, so the keys must also react where they are drawn under
    // this camera.
    g.answer();
    EXPECT_EQ(g.device->opened, std::vector<std::string>{kAddress});
  }
}

// The window builds the gate ahead while a scene shows; the gate that opens later, after a
// scene load and a camera change, is that one: its pictures are those handed out ahead, it
// stands where a gate built then would, and it answers as one. The game can also end with a
// gate built and never shown.
TEST(ParentalGate, AGateBuiltAheadIsTheOneThatOpensThroughSceneLoads) {
  GateGame g;
  g.engine->openUrl(kAddress);
  // The reference place comes from a gate opened on demand under the scene's own camera. It is
  // closed again so that the loop starts with none open.
  const Vec2 usual = g.screen("Spot0");
  g.gate().close();
  g.run(0.1);
  // The second round shows that another gate can be built ahead once the first has been used up,
  // and that it outlives a load in the other direction.
  for (int gate = 0; gate < 2; ++gate) {
    SCOPED_TRACE(gate);
    const std::vector<std::shared_ptr<Texture>> ahead = g.gate().prepare();
    ASSERT_FALSE(ahead.empty());
    g.engine->loadSceneNow(gate == 0 ? "SelectLevel" : "Home");
    g.run(0.1);
    mainCamera(*g.engine)->orthographicSize = 8;
    g.engine->openUrl(kAddress);
    ASSERT_TRUE(g.gate().showing());
    // Collects the textures drawn under the overlay by address, so equal looking copies would not
    // pass for those handed out ahead.
    std::set<const Texture*> drawn;
    for (Object* o : g.engine->allObjects())
      if (const auto* r = o->getComponent<SpriteRenderer>(); r && r->sprite && o->isDescendantOf(g.gate().overlay()))
        drawn.insert(r->sprite->texture.get());
    for (const auto& picture : ahead) EXPECT_TRUE(drawn.contains(picture.get()));
    // The list may name a texture twice, so it is made a set before counting. Equal counts, with
    // each prepared picture found above, mean the gate draws no other texture.
    EXPECT_EQ(drawn.size(), std::set<std::shared_ptr<Texture>>(ahead.begin(), ahead.end()).size());
    g.engine->frame(1.f / 60);
    const Vec2 spot = g.screen("Spot0");
    EXPECT_NEAR(spot.x, usual.x, 0.5);
    EXPECT_NEAR(spot.y, usual.y, 0.5);
    g.answer();
    // The device keeps its list over both rounds, so one address is expected after the first and
    // two after the second.
    EXPECT_EQ(g.device->opened.size(), size_t(gate + 1));
    EXPECT_FALSE(g.gate().showing());
  }
  EXPECT_FALSE(g.gate().prepare().empty());
}

TEST(ParentalGate, OffOpensAtOnceWithNothingInTheWay) {
  GateGame g(false);
  g.engine->openUrl(kAddress);
  // Checked without running a frame: with the gate off, openUrl reaches the device within the
  // call, writes no journal entry and leaves the time scale alone.
  EXPECT_EQ(g.device->opened, std::vector<std::string>{kAddress});
  EXPECT_FALSE(g.gate().showing());
  EXPECT_TRUE(g.engine->journal().gates.empty());
  EXPECT_EQ(g.engine->timeScale(), 1);
}

}  // namespace
}  // namespace pimble
