// The parents' corner on Home: the grown-up button opens it only past the gate, each choice is
// stored under its own key and takes effect at once, "start again" asks twice and clears only
// the progress, and the choices are there again after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/runner/game_setup.h"
#include "app/runner/headless_runner.h"
#include "device/sdl/desktop_device.h"
#include "device/sdl/svg_decoder.h"
#include "device/sdl/ttf_font.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/scene_loader.h"
#include "engine/gate/parental_gate.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/object_path.h"
#include "engine/services/device_services.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text_label.h"
#include "flow/parents_corner.h"
#include "flow/stored_progress.h"
#include "support/game_data_services.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Plays a parent's visit on the game's real Home scene with simulated finger taps, then reads the
// outcome from the preferences, the journal and the words on screen. The fixture loads the scene
// with a scripted gate answer and a prepared store, and finds objects by their path. Tests of the
// face picture and the privacy notice share it. The restart test instead goes through the headless
// runner twice, and the preference file left by the first run is what carries the choices into the
// second.
struct Home {
  std::unique_ptr<Engine> engine;

  // The order matters: the stored values and the gate's answer are set before Home is loaded, so
  // the scene's components already find them at creation. By default the gate lets everyone
  // through, the store is empty and the device only records.
  explicit Home(GateAnswer answer = GateAnswer::Pass, std::vector<std::pair<std::string, int>> stored = {},
                std::unique_ptr<DeviceServices> device = std::make_unique<RecordingDevice>(true)) {
    EngineServices s = testing::gameDataServices();
    // Its own pictures and the font, so the corner's words are laid out as on screen.
    s.assets = std::make_shared<AssetLibrary>(PIMBLE_GAME_DATA_DIR);
    addSvgDecoder(*s.assets);
    addTtfFonts(*s.assets);
    // Given the same library that just received the SVG decoder and the fonts, so the pictures and
    // labels of the scene can be loaded through them.
    s.scenes = std::make_shared<DataSceneSource>(PIMBLE_GAME_DATA_DIR, s.assets);
    s.parentalGate = true;
    std::string error;
    s.texts = std::make_shared<const TextTable>(readTexts(PIMBLE_GAME_DATA_DIR, "en", error));
    s.device = std::move(device);
    s.seed = 3;
    engine = std::make_unique<Engine>(std::move(s));
    for (const auto& [key, value] : stored) engine->prefs().setInt(key, value);
    engine->gate().setAnswer(answer);
    engine->loadSceneNow("Home");
    run(0.5);
  }
  void run(double seconds) {
    // The small margin absorbs the rounding error of adding 1/60 again and again. run(0.5) thus
    // makes 30 frames and does not slip in a 31st.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine->frame(1.f / 60);
  }
  // The error text is dropped. tap() turns a null result into a failed assertion, but corner() and
  // words() use the result directly, so their paths must exist.
  Object* at(const std::string& path) {
    std::vector<Object*> roots;
    for (const auto& r : engine->roots()) roots.push_back(r.get());
    std::string error;
    return resolveObjectPath(roots, nullptr, path, error);
  }
  // A finger on the object at `path` (from the scene's roots), held a moment as a person taps.
  void tap(const std::string& path) {
    Object* o = at(path);
    // A failed ASSERT leaves only this function, so the calling test goes on after a missed tap
    // and its later checks fail as well.
    ASSERT_TRUE(o && o->activeInHierarchy()) << path;
    // The pointer queue takes screen positions, so the object's world position goes through the
    // main camera first.
    const Vec2 at = mainCamera(*engine)->worldToScreen(o->position());
    engine->input().queuePointerDown(at);
    run(0.1);
    engine->input().queuePointerUp(at);
    run(0.4);
  }
  ParentsCorner& corner() { return *at("/ParentsCorner")->getComponent<ParentsCorner>(); }
  int pref(const char* key) { return engine->prefs().getInt(key); }
  // Joins the laid-out lines with spaces, so a title broken into "Para" and "padres" still
  // compares equal to "Para padres".
  std::string words(const std::string& path) {
    const auto* label = at(path)->getComponent<TextLabel>();
    std::string all;
    for (const std::string& line : label->lines()) all += (all.empty() ? "" : " ") + line;
    return all;
  }
  std::string title() { return words("/ParentsCorner/Panel/Settings/Title"); }
};

TEST(ParentsCorner, TheGrownUpButtonOpensItOnlyPastTheGate) {
  struct Case {
    GateAnswer answer;
    bool opens;
  } cases[] = {{GateAnswer::Pass, true}, {GateAnswer::Refuse, false}, {GateAnswer::Person, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.answer));
    Home h(c.answer);
    EXPECT_FALSE(h.corner().isOpen());
    h.tap("/BtnGrownUps");
    EXPECT_EQ(h.corner().isOpen(), c.opens);
    // Passed, refused or still waiting, one tap makes one gate entry, and its `url` field holds
    // the corner's own name instead of a link.
    ASSERT_EQ(h.engine->journal().gates.size(), 1u);
    EXPECT_EQ(h.engine->journal().gates[0].url, ParentsCorner::kGateName);
    if (c.answer != GateAnswer::Person) continue;
    // With Person the gate stays open until it is answered. Pressing the digits of its task in
    // order solves it, and the frames that follow let the corner open.
    for (int digit : h.engine->gate().task()) h.engine->gate().press(digit);
    h.run(0.1);
    EXPECT_TRUE(h.corner().isOpen()) << "a grown-up who answers gets in";
  }
}

TEST(ParentsCorner, EachChoiceIsStoredUnderItsOwnKeyAndTakesEffectAtOnce) {
  Home h;
  h.tap("/BtnGrownUps");
  ASSERT_TRUE(h.corner().isOpen());
  const std::string settings = "/ParentsCorner/Panel/Settings/";
  h.tap(settings + "SoundSwitch");
  // The stored value is inverted: 1 means the sound is off, and the second tap brings back 0.
  EXPECT_EQ(h.pref(progress::kIsSound), 1) << "the same switch as the child's speaker";
  h.tap(settings + "SoundSwitch");
  EXPECT_EQ(h.pref(progress::kIsSound), 0);
  h.tap(settings + "MusicSwitch");
  EXPECT_EQ(h.pref(progress::kMusicOff), 1);
  EXPECT_EQ(h.pref(progress::kIsSound), 0) << "music off leaves the sounds on";
  // Read before any language is chosen, because going back to the system language must restore
  // exactly this title.
  const std::string english = h.title();
  h.tap(settings + "LanguageFrench");
  EXPECT_EQ(h.pref(progress::kLanguage), 3);
  EXPECT_EQ(h.engine->texts().language(), "fr");
  EXPECT_EQ(h.title(), "Pour les parents");
  h.tap(settings + "LanguageSpanish");
  EXPECT_EQ(h.title(), "Para padres");
  h.tap(settings + "LanguageSystem");
  // 0 stands for following the system, while French was stored as 3 above.
  EXPECT_EQ(h.pref(progress::kLanguage), 0);
  EXPECT_EQ(h.title(), english);
  h.tap("/ParentsCorner/Panel/Close");
  EXPECT_FALSE(h.corner().isOpen());
}

TEST(ParentsCorner, TellsWhereThePhotosActuallyGo) {
  Home recording(GateAnswer::Pass, {}, std::make_unique<RecordingDevice>(true));
  recording.tap("/BtnGrownUps");
  EXPECT_EQ(recording.words("/ParentsCorner/Panel/Settings/PhotoFolder"),
            recording.engine->texts().text("corner.photos.listed"))
      << "a run that writes no file names no folder";
  // This device is given a folder, and the label must show that path unchanged.
  Home desktop(GateAnswer::Pass, {}, std::make_unique<DesktopDevice>("/home/ann/Pictures"));
  desktop.tap("/BtnGrownUps");
  EXPECT_EQ(desktop.words("/ParentsCorner/Panel/Settings/PhotoFolder"), "/home/ann/Pictures");
}

TEST(ParentsCorner, StartAgainAsksTwiceAndClearsOnlyTheProgress) {
  // None of these values is 0, so a cleared key, which reads as 0, can be told from one that was
  // left alone. The settings below follow the same rule.
  const std::vector<std::pair<std::string, int>> progress = {
      {"UnlockLevel1", 1}, {"UnlockLevel7", 1}, {"Scene", 7}, {"IsPlayGame1", 1}, {"Mauda_Character", 2},
      {"CharacterChosen", 1}, {"Quan", 3}, {"Toc", 2}};
  const std::vector<std::pair<std::string, int>> settings = {
      {"IsSound", 1}, {"MusicOff", 1}, {"Language", 2}, {"PrivacyFrame", 1}};
  std::vector<std::pair<std::string, int>> stored = progress;
  stored.insert(stored.end(), settings.begin(), settings.end());
  Home h(GateAnswer::Pass, stored);
  h.tap("/BtnGrownUps");
  const std::string panel = "/ParentsCorner/Panel/";
  h.tap(panel + "Settings/StartAgain");
  h.tap(panel + "Confirm/No");
  // Works only if "No" has brought the settings page back, since tap() insists that its target is
  // active.
  h.tap(panel + "Settings/StartAgain");
  // Checked with the question open for the second time, so it covers both asking and declining.
  for (const auto& [key, value] : stored) EXPECT_EQ(h.engine->prefs().getInt(key), value) << "asking clears nothing";
  h.tap(panel + "Confirm/Yes");
  for (const auto& [key, value] : progress) EXPECT_EQ(h.engine->prefs().getInt(key), 0) << key;
  for (const auto& [key, value] : settings) EXPECT_EQ(h.engine->prefs().getInt(key), value) << key;
  EXPECT_EQ(h.engine->journal().scenes.back().scene, "Home") << "Home opens again on the fresh start";
  EXPECT_FALSE(h.corner().isOpen());
}

TEST(HomeScreen, TheFaceWearsTheChosenSkinOnceOneIsChosen) {
  // Skin 0 reads the same as a key that was never written, so it needs "CharacterChosen" to count.
  // A stored 2 is enough by itself, as the last case shows.
  struct Case {
    std::vector<std::pair<std::string, int>> stored;
    const char* picture;
  } cases[] = {
      {{}, "art/ui/logo.svg"},
      {{{"Mauda_Character", 0}, {"CharacterChosen", 1}}, "art/ui/logo_0.svg"},
      {{{"Mauda_Character", 2}}, "art/ui/logo_2.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    Home h(GateAnswer::Refuse, c.stored);
    const auto* face = h.at("/Logo")->getComponent<SpriteRenderer>();
    ASSERT_TRUE(face && face->sprite);
    EXPECT_EQ(face->sprite->name, c.picture);
  }
}

TEST(HomeScreen, TheSettingsButtonsNeverCoverThePrivacyNotice) {
  // With 0 the notice is on screen and must return after the buttons close. With 1 it was already
  // acknowledged, and closing them must not bring it up.
  for (int acknowledged : {0, 1}) {
    SCOPED_TRACE(acknowledged);
    Home h(GateAnswer::Refuse, {{"PrivacyFrame", acknowledged}});
    const bool shown = !acknowledged;
    EXPECT_EQ(h.at("/PolicyNotice/PrivacyFrame")->activeSelf(), shown);
    h.tap("/BtnSetting");
    EXPECT_FALSE(h.at("/PolicyNotice/PrivacyFrame")->activeSelf()) << "out of the way of the buttons";
    // Leaves the opened buttons a second before the gear is tapped again.
    h.run(1);
    h.tap("/BtnSetting");
    EXPECT_EQ(h.at("/PolicyNotice/PrivacyFrame")->activeSelf(), shown) << "back as it was";
  }
}

// The process id keeps test programs that run at the same time out of each other's files.
const fs::path kDir = fs::temp_directory_path() / ("pimble-corner-" + std::to_string(::getpid()));

json run(const std::string& scene, const std::string& script, double seconds, GateAnswer gate) {
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before the runner opens it. The preference file is left untouched, which is what makes a
  // second call behave like a restart.
  std::ofstream(kDir / "in.txt") << script;
  RunOptions o;
  o.headless = true;
  o.dataDir = PIMBLE_GAME_DATA_DIR;
  o.scene = scene;
  o.offline = true;
  o.prefsFile = (kDir / "prefs.txt").string();
  o.inputFile = (kDir / "in.txt").string();
  // Sends the dump to `out`, where it is parsed below.
  o.dumpFile = "-";
  o.seconds = seconds;
  o.seed = 5;
  o.gate = gate;
  std::ostringstream out, err;
  EXPECT_EQ(runHeadless(o, out, err), 0) << err.str();
  return json::parse(out.str());
}

TEST(ParentsCorner, ItsChoicesAreThereAgainAfterARestart) {
  fs::create_directories(kDir);
  // A run that stopped early may have left its preferences behind, and the first start here must
  // find none.
  fs::remove(kDir / "prefs.txt");
  // Through the grown-up button, the music switch and French, as a parent taps them.
  const json chosen = run("Home",
                          "at 0.5 tap 0 3.45\nat 1.2 tap 1.65 1.45\nat 1.8 tap 1.15 -0.95\n", 2.5, GateAnswer::Pass);
  EXPECT_EQ(chosen["prefs"]["MusicOff"], 1);
  EXPECT_EQ(chosen["prefs"]["Language"], 3);
  // The next start: no music, and the gate's words in French.
  const json again = run("Start", "at 6 call Controller MoreGame\n", 6.5, GateAnswer::Person);
  // The second run lasts 6.5 s, past the arrival on Home at about 5 s, where the menu music would
  // otherwise begin.
  for (const json& s : again["sounds"]) EXPECT_EQ(s["clip"].get<std::string>().find("music"), std::string::npos) << s;
  ASSERT_EQ(again["gates"].size(), 1u);
  // rfind with position 0 tests only the beginning of the text, so the digits of the task after it
  // may vary.
  EXPECT_EQ(again["gates"][0]["task"].get<std::string>().rfind("Pour les adultes", 0), 0u) << again["gates"][0];
  fs::remove_all(kDir);
}

}  // namespace
}  // namespace pimble
