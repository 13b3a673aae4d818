#include "app/runner/headless_runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/runner/dump.h"
#include "app/runner/game_setup.h"
#include "app/runner/headless_services.h"
#include "app/runner/input_player.h"
#include "engine/services/ads.h"
#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/assets/data_check.h"
#include "engine/gate/gate_piece.h"
#include "engine/gate/parental_gate.h"
#include "engine/services/device_services.h"
#include "engine/net/http.h"
#include "engine/media/png.h"
#include "engine/storage/preferences.h"
#include "engine/services/scripted_ads.h"
#include "device/sdl/desktop_device.h"
#include "device/sdl/frame_painter.h"
#include "device/sdl/house_ads.h"
#include "device/sdl/svg_decoder.h"
#include "device/sdl/ttf_font.h"
#include "engine/ui/text_label.h"
#include "device/sdl/tracked_ads.h"
#include "engine/render/software_renderer.h"
#include "engine/media/texture.h"
#include "engine/core/utf8_text.h"

namespace pimble {
namespace {

constexpr double kDefaultSeconds = 10;

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

bool writeText(const std::string& path, const std::string& text, std::ostream& out) {
  if (path == "-") {
    out << text << "\n";
    return true;
  }
  std::ofstream f(path, std::ios::binary);
  f << text << "\n";
  f.close();
  return static_cast<bool>(f);
}

// What the window would show, drawn by SDL's software renderer (no display needed), with the
// house pictures wherever the scripted ads report an ad on screen. False after one error line.
bool screenshot(Engine& engine, int width, int height, const AdScreen& ads, const std::string& file,
                std::ostream& err) {
  std::string error;
  std::optional<Texture> frame = paintOffscreen(engine, width, height, &ads, error);
  if (!frame) {
    err << "pimbletot: cannot draw the screenshot: " << error << "\n";
    return false;
  }
  const std::vector<uint8_t> png = encodePng(*frame, PngChannels::Rgb);
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  f.close();
  if (!f) {
    err << "pimbletot: cannot write the screenshot " << file << "\n";
    return false;
  }
  return true;
}

}  // namespace

int runHeadless(const RunOptions& o, std::ostream& out, std::ostream& err) {
  std::vector<InputEvent> events;
  if (!o.inputFile.empty()) {
    std::string text, error;
    if (!readFile(o.inputFile, text)) {
      err << "pimbletot: cannot read the input file " << o.inputFile << "\n";
      return 2;
    }
    auto parsed = parseInputScript(text, o.inputFile, error);
    if (!parsed) {
      err << "pimbletot: " << error << "\n";
      return 2;
    }
    events = std::move(*parsed);
  }

  const std::string dataDir = resolveDataDir(o);
  std::string settingsError;
  const ProjectSettings settings = readProjectSettings(dataDir, settingsError);
  if (!settingsError.empty()) {
    err << "pimbletot: " << printableLine(settingsError) << "\n";
    return 2;
  }

  std::vector<std::string> setupProblems;
  EngineServices services = makeHeadlessServices(o, dataDir, &setupProblems);
  const std::vector<std::string> prefsProblems = services.preferences->takeProblems();
  if (!o.picturesDir.empty()) {  // photos land in the folder as on the desktop; addresses are only recorded
    auto device = std::make_unique<DesktopDevice>(o.picturesDir, [](const std::string&) { return true; });
    device->keepWritesInLine();  // the celebration comes at the same game time in every run
    services.device = std::move(device);
  }
  // The scripted ads need the engine's journal and clock, so they are attached once it exists.
  Engine engine(std::move(services));
  const int width = o.width > 0 ? o.width : settings.screenWidth;
  const int height = o.height > 0 ? o.height : settings.screenHeight;
  engine.setScreenSize(width, height);
  for (const auto& p : setupProblems) engine.log(p);
  engine.setFallbackScene(settings.fallbackScene);
  for (const auto& p : prefsProblems) engine.log("preferences: " + p);
  engine.gate().setAnswer(o.gate);
  std::optional<double> adDelay;
  if (o.adsDelay >= 0) adDelay = o.adsDelay;
  auto scripted = std::make_unique<ScriptedAds>(engine.journal(), adDelay, [&engine] { return engine.time().time; });
  ScriptedAds& script = *scripted;
  auto tracked = std::make_unique<TrackedAds>(
      std::move(scripted), findHouseAdPictures(dataDir), [&script] { return script.fullScreenAdOpen(); },
      [&script] { script.closeNow(); });
  const AdScreen& adScreen = *tracked;
  engine.setAds(std::move(tracked));

  const std::string firstScene = o.scene.empty() ? settings.startScene : o.scene;
  engine.loadSceneNow(firstScene);
  if (engine.sceneName() != firstScene) {
    // The engine logged why (no such scene, or the problems of its data).
    const auto& log = engine.journal().log;
    err << "pimbletot: cannot start at scene \"" << printableLine(firstScene)
        << "\": " << printableLine(log.empty() ? "not loaded" : log.back()) << "\n";
    return 2;
  }

  InputPlayer input(std::move(events));
  const double frameTime = 1.0 / o.fps;
  const double seconds = o.seconds >= 0 ? o.seconds : kDefaultSeconds;
  const long long frames = static_cast<long long>(std::llround(seconds * o.fps));
  // Script times count the time the game is in front: while a full-screen ad covers it the
  // finger is on the ad, so events wait for the ad to close instead of being lost under it.
  long long inFront = 0;
  for (long long i = 0; i < frames && !engine.device().quitRequested(); ++i) {
    if (!engine.ads().coversGame()) input.feed(engine, static_cast<double>(inFront++) * frameTime);
    engine.frame(static_cast<float>(frameTime));
  }
  engine.prefs().flush();  // the run ends with everything saved

  int status = 0;
  if (!o.screenshotFile.empty() && !screenshot(engine, width, height, adScreen, o.screenshotFile, err)) status = 1;
  if (o.summary) out << summariseGame(engine) << std::flush;
  // Text from outside (a policy text logged as it came) may hold any bytes: invalid sequences
  // are written as U+FFFD instead of ending the dump.
  const std::string dump =
      o.dumpFile.empty() ? std::string() : dumpGame(engine).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!o.dumpFile.empty() && !writeText(o.dumpFile, dump, out)) {
    err << "pimbletot: cannot write the dump " << o.dumpFile << "\n";
    status = 1;
  }
  return status;
}

int runDataCheck(const RunOptions& o, std::ostream& out, std::ostream& err) {
  const std::string dataDir = resolveDataDir(o);
  std::string settingsError;
  const ProjectSettings settings = readProjectSettings(dataDir, settingsError);
  if (!settingsError.empty()) {
    err << "pimbletot: " << printableLine(settingsError) << "\n";
    return 2;
  }
  AssetLibrary assets(dataDir);
  addSvgDecoder(assets);
  addTtfFonts(assets);
  const PieceChecks pieceChecks{{ParentalGate::kPiece, gatePieceProblem}};
  std::vector<std::string> errors = checkData(assets, *makeGameRegistry(), settings.startScene, pieceChecks);
  // The words of texts.json are drawn in the text labels' font, which must open as it will in play.
  std::string fontError;
  if (std::filesystem::exists(dataDir + "/texts.json") && !assets.font(TextLabel::kFont, fontError))
    errors.push_back(fontError);
  for (const std::string* scene : {&settings.startScene, &settings.fallbackScene})
    if (!scene->empty() && !std::filesystem::is_regular_file(dataDir + "/scenes/" + *scene + ".json"))
      errors.push_back("project.json: no scene \"" + *scene + "\" in scenes/");
  for (const auto& e : errors) err << e << "\n";
  if (!errors.empty()) {
    err << errors.size() << (errors.size() == 1 ? " problem" : " problems") << " in " << dataDir << "\n";
    return 1;
  }
  out << "data in " << dataDir << " is sound\n";
  return 0;
}

}  // namespace pimble
