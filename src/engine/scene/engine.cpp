/*
 * Builds the engine from a bundle of services, fills the gaps with defaults, and takes it all down
 * in a fixed order. Between the two it passes requests to the device and records them in the
 * journal. Web addresses go through a check and, when it is on, the gate before they are opened.
 * File writes may finish later, so their futures wait in a list until a later pass runs their
 * callbacks.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/build_settings.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/text_table.h"
#include "engine/net/http.h"
#include "engine/scene/registry.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene_source.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/url_gate.h"
#include "engine/services/ads.h"
#include "engine/services/audio_backend.h"
#include "engine/services/device_services.h"
#include "engine/services/scripted_ads.h"
#include "engine/storage/preferences.h"

namespace pimble {
namespace {

// Used when no renderer is given: draws nothing.
class NoRenderer : public Renderer {
 public:
  void renderCamera(Engine&, const Camera&, Texture&) override {}
};

uint64_t seedFromClock() {
  // Setting the lowest bit keeps the seed from ever being 0.
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1;
}

}  // namespace

EngineServices::EngineServices() = default;
EngineServices::~EngineServices() = default;
EngineServices::EngineServices(EngineServices&&) noexcept = default;
EngineServices& EngineServices::operator=(EngineServices&&) noexcept = default;

// Members are built in the order the class declares them: the journal and the time exist before
// the default ad service that uses them, and systemLanguage_ reads texts_ once it is made.
Engine::Engine(EngineServices s)
    : registry_(std::move(s.registry)),
      strictNames_(s.strictNames),
      scheduler_(std::make_unique<Scheduler>(*this)),
      prefs_(s.preferences ? std::move(s.preferences) : std::make_unique<MemoryPreferences>()),
      http_(s.http ? std::move(s.http) : std::make_unique<HttpClient>()),
      ads_(s.ads ? std::move(s.ads)
                 : std::make_unique<ScriptedAds>(journal_, std::nullopt, [this] { return time_.time; })),
      device_(s.device ? std::move(s.device) : std::make_unique<RecordingDevice>()),
      clock_(s.clock ? std::move(s.clock) : std::make_unique<SystemClock>()),
      random_(std::make_unique<Random>(s.seed ? s.seed : seedFromClock())),
      renderer_(s.renderer ? std::move(s.renderer) : std::make_unique<NoRenderer>()),
      scenes_(std::move(s.scenes)),
      assets_(std::move(s.assets)),
      settings_(s.settings ? std::move(s.settings) : std::make_shared<const BuildSettings>()),
      texts_(std::make_shared<TextTable>(s.texts ? *s.texts : TextTable())),
      systemLanguage_(texts_->language()) {
  // Runs after systemLanguage_ has kept the table's own language, so setLanguage("") can still
  // return to it.
  if (!s.language.empty()) texts_->setLanguage(s.language);
  if (!registry_) throw std::invalid_argument("the engine needs a component registry");
  if (!registry_->engineSetup())
    throw std::invalid_argument("the engine needs a registry with its systems (registerEngineComponents)");
  // The setup comes last because it receives the engine itself, with its services already in
  // place. By now those services have been moved out of `s`; what the constructor did not take,
  // such as the audio backend, is still there.
  systems_ = registry_->engineSetup()(*this, s);
#ifndef NDEBUG
  strictNames_ = true;
#endif
}

Engine::~Engine() {
  // Closing callbacks run while the tree, the systems and the services all still exist.
  for (auto& fn : closing_) fn();
  // Components may reach the services while they go, so the tree goes before them.
  for (auto& root : roots_) {
    callDisable(*root);
    callDestroy(*root);
  }
  // Freed only after every root has had its calls, so a hook on one root can still reach the
  // others.
  roots_.clear();
  // The systems go in the reverse of the order they were made in.
  while (!systems_.owned.empty()) systems_.owned.pop_back();
}

void Engine::setScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

// Null leaves the present service in place. Otherwise the old one is destroyed here, so a
// reference from an earlier ads() call must not be kept.
void Engine::setAds(std::unique_ptr<AdService> ads) {
  if (ads) ads_ = std::move(ads);
}

void Engine::setLanguage(const std::string& code) { texts_->setLanguage(code.empty() ? systemLanguage_ : code); }

void Engine::log(const std::string& line) { journal_.log.push_back(line); }

void Engine::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    log("refused to open an address that is not a store or web page");
    return;
  }
  // With the gate on, the journal entry and the opening both wait until the gate calls back with
  // the address.
  if (UrlGate& gate = urlGate(); gate.enabled())
    return gate.ask(url, [this](const std::string& passed) { openAddress(passed); });
  openAddress(url);
}

void Engine::openAddress(const std::string& url) {
  journal_.urls.push_back({time_.time, url});
  device_->openUrl(url);
}

void Engine::writeFileAside(const std::string& path, std::function<std::vector<uint8_t>()> bytes,
                            std::function<void(bool)> done) {
  // Recorded when the write is asked for, whether or not it later succeeds.
  journal_.files.push_back({time_.time, path});
  DeviceServices* device = device_.get();
  // The task may run off the game thread, so it holds the device pointer and its own copy of the
  // path and not the engine. Empty bytes count as failure and leave the file unwritten.
  std::future<bool> written = device->runAside([device, path, bytes = std::move(bytes)] {
    const std::vector<uint8_t> made = bytes();
    return !made.empty() && device->writeFile(path, made);
  });
  // A zero wait only asks whether the write is already done; it does not hold up the frame.
  if (written.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    if (done) done(written.get());
    return;
  }
  writesAside_.push_back({std::move(written), std::move(done)});
}

void Engine::finishWritesAside() {
  // A callback may start another write; it is looked at in a later frame.
  std::vector<WriteAside> finished;
  // Finished writes are moved out before any callback runs, because a callback that calls
  // writeFileAside() may grow the list and invalidate the iterator. With the first and third of
  // three writes done, those two report in that order and the second stays.
  for (auto it = writesAside_.begin(); it != writesAside_.end();) {
    if (it->written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    finished.push_back(std::move(*it));
    it = writesAside_.erase(it);
  }
  for (WriteAside& w : finished) {
    const bool ok = w.written.get();
    if (w.done) w.done(ok);
  }
}

void Engine::quit() {
  log("quit");
  device_->quit();
}

}  // namespace pimble
