#include "engine/scene/engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/services/ads.h"
#include "engine/animation/animation.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/core/build_settings.h"
#include "engine/render/camera.h"
#include "engine/core/clock.h"
#include "engine/services/device_services.h"
#include "engine/net/http.h"
#include "engine/gate/parental_gate.h"
#include "engine/physics/physics2d.h"
#include "engine/storage/preferences.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene_source.h"
#include "engine/scene/scheduler.h"
#include "engine/services/scripted_ads.h"
#include "engine/render/sprite.h"
#include "engine/core/text_table.h"
#include "engine/animation/tween.h"
#include "engine/ui/ui_hit_tester.h"

namespace pimble {
namespace {

constexpr int kMaxStepsPerFrame = 50;  // a long stall catches up at most one second of physics

// Used when no renderer is given: draws nothing.
class NoRenderer : public Renderer {
 public:
  void renderCamera(Engine&, const Camera&, Texture&) override {}
};

uint64_t seedFromClock() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1;
}

template <class Fn>
void eachComponent(Object& o, Fn fn) {
  for (size_t i = 0; i < o.components().size(); ++i) fn(*o.components()[i]);
}

}  // namespace

EngineServices::EngineServices() = default;
EngineServices::~EngineServices() = default;
EngineServices::EngineServices(EngineServices&&) noexcept = default;
EngineServices& EngineServices::operator=(EngineServices&&) noexcept = default;

Engine::Engine(EngineServices s)
    : registry_(std::move(s.registry)),
      strictNames_(s.strictNames),
      physics_(std::make_unique<Physics2D>(*this)),
      scheduler_(std::make_unique<Scheduler>(*this)),
      tweens_(std::make_unique<TweenEngine>(*this)),
      animation_(std::make_unique<Animation>(*this)),
      audio_(std::make_unique<AudioSystem>(*this, std::move(s.audio))),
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
      texts_(s.texts ? std::move(s.texts) : std::make_shared<const TextTable>()),
      gate_(std::make_unique<ParentalGate>(*this)) {
  gate_->setEnabled(s.parentalGate);
  if (!registry_) throw std::invalid_argument("the engine needs a component registry");
#ifndef NDEBUG
  strictNames_ = true;
#endif
}

Engine::~Engine() {
  // Components may reach the services while they go, so the tree goes first.
  if (assets_) assets_->releaseEngine(*this);
  for (auto& root : roots_) {
    callDisable(*root);
    callDestroy(*root);
  }
  roots_.clear();
  camera_.reset();
}

void Engine::setScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

void Engine::setAds(std::unique_ptr<AdService> ads) {
  if (ads) ads_ = std::move(ads);
}

void Engine::log(const std::string& line) { journal_.log.push_back(line); }

void Engine::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    log("refused to open an address that is not a store or web page");
    return;
  }
  if (gate_->enabled()) return gate_->ask(url);
  openAddress(url);
}

void Engine::openAddress(const std::string& url) {
  journal_.urls.push_back({time_.time, url});
  device_->openUrl(url);
}

bool Engine::writeFile(const std::string& path, std::span<const uint8_t> bytes) {
  journal_.files.push_back({time_.time, path});
  return device_->writeFile(path, bytes);
}

void Engine::quit() {
  log("quit");
  device_->quit();
}

// ---------------------------------------------------------------------------------------------
// The frame

// While a full-screen ad is in front of the game, the game is paused as a phone pauses an app
// behind an ad: no game time passes, no sound plays, no input reaches it and no component
// runs; only downloads and the ad itself go on. True while covered.
bool Engine::coverByAd() {
  const bool covered = ads_->coversGame();
  if (covered != coveredByAd_) {
    coveredByAd_ = covered;
    if (covered) audioPausedBeforeAd_ = audio_->paused();
    audio_->setPaused(covered || audioPausedBeforeAd_);
  }
  if (!covered) return false;
  time_.deltaTime = 0;
  input_.beginFrame();  // what the finger does goes to the ad
  http_->poll();
  return true;
}

void Engine::frame(float realSeconds) {
  realSeconds = std::max(0.f, realSeconds);
  if (coverByAd()) {
    ads_->update(realSeconds);
    endOfFrame();
    return;
  }
  time_.unscaledDeltaTime = realSeconds;
  time_.deltaTime = realSeconds * time_.timeScale;
  time_.unscaledTime += realSeconds;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  input_.beginFrame();
  gate_->frame(realSeconds);
  runPendingStarts();

  physicsDebt_ += time_.deltaTime;
  time_.stepsThisFrame = 0;
  // A pause that begins in a contact call holds the steps still owed until the game resumes.
  while (!paused() && physicsDebt_ >= GameTime::kFixedStep - 1e-7) {
    physicsDebt_ -= GameTime::kFixedStep;
    if (time_.stepsThisFrame == kMaxStepsPerFrame) {
      physicsDebt_ = 0;
      break;
    }
    time_.fixedTime += GameTime::kFixedStep;
    ++time_.stepsThisFrame;
    physics_->step();
  }

  dispatchPointer();
  runPendingStarts();
  runUpdates();
  // Game-time work stops the moment the time scale becomes 0, even halfway through a frame:
  // what falls due while paused waits for the first frame after the resume.
  scheduler_->update();
  tweens_->update(paused() ? 0.f : time_.deltaTime);
  animation_->update(paused() ? 0.f : time_.deltaTime);
  audio_->update(realSeconds);
  http_->poll();
  ads_->update(realSeconds);
  // A save the disk refused happens on the preference writer's own time; it is logged here.
  for (const std::string& problem : prefs_->takeProblems()) log("preferences: " + problem);
  endOfFrame();
}

void Engine::runPendingStarts() {
  // Starting may create more components; those start in the same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
  std::erase_if(pendingStart_, [](const Handle<Component>& h) {
    const Component* c = h.get();
    return !c || c->started_;
  });
}

void Engine::refreshIndex() {
  if (indexedVersion_ == structureVersion_) return;
  indexedVersion_ = structureVersion_;
  updating_.clear();
  animators_.clear();
  forEachInScene([&](Object& o) {
    for (const auto& c : o.components()) {
      const ClassInfo* info = c->classInfo();
      if (!info || info->updates) updating_.push_back(c.get());
      if (auto* a = dynamic_cast<Animator*>(c.get())) animators_.push_back(a);
    }
  });
}

const std::vector<Component*>& Engine::updatingComponents() {
  refreshIndex();
  return updating_;
}

const std::vector<Animator*>& Engine::animators() {
  refreshIndex();
  return animators_;
}

void Engine::runUpdates() {
  // Who updates is settled before the first update runs: what an update turns on waits for the
  // next frame, and what it turns off or destroys is skipped.
  updateBatch_.clear();
  for (Component* c : updatingComponents())
    if (c->enabled_ && c->started_ && c->object().activeInHierarchy()) updateBatch_.emplace_back(c);
  for (auto& h : updateBatch_)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->update();
  updateBatch_.clear();
}

void Engine::dispatchPointer() {
  Camera* camera = mainCamera();
  auto worldPoint = [&] {
    const Vec2 s = input_.pointerScreen();
    return camera ? camera->screenToWorld(s).xy() : s;
  };
  if (input_.pointerWentDown()) {
    // The front-most collider under the finger gets the press: highest sorting layer and order
    // of its object's sprite, then nearest to the camera, then the most recently enabled.
    // User-interface colliders come before scene ones unless their tester lets scene objects
    // block them and a scene collider lies under the finger too.
    std::vector<Collider2D*> under = physics_->collidersAt(worldPoint());
    // While the grown-up gate shows, nothing under it can be reached.
    if (gate_->showing()) {
      const Object* gate = gate_->overlay();
      std::erase_if(under, [gate](Collider2D* c) {
        const Object* o = &c->object();
        while (o->parent()) o = o->parent();
        return o != gate;
      });
    }
    const bool sceneUnder = std::any_of(under.begin(), under.end(),
                                        [](Collider2D* c) { return !c->object().getComponentInParent<UiHitTester>(); });
    Collider2D* best = nullptr;
    auto key = [](Collider2D* c) {
      const SpriteRenderer* r = c->object().getComponent<SpriteRenderer>();
      const bool ui = c->object().getComponentInParent<UiHitTester>() != nullptr;
      return std::make_tuple(ui, r ? r->sortingLayer() : sortingLayerIndex("Default"), r ? r->sortingOrder : 0,
                             -c->object().position().z, c->id());
    };
    for (Collider2D* c : under) {
      const UiHitTester* tester = c->object().getComponentInParent<UiHitTester>();
      if (tester && tester->isActiveAndEnabled() && tester->blockedBySceneObjects && sceneUnder) continue;
      if (!best || key(c) > key(best)) best = c;
    }
    pressedCollider_ = best;
    if (best) eachComponent(best->object(), [](Component& c) { c.onPointerDown(); });
  }
  if (input_.pointerWentUp()) {
    Component* pressed = pressedCollider_.get();
    pressedCollider_.reset();
    if (auto* collider = dynamic_cast<Collider2D*>(pressed)) {
      Object& o = collider->object();
      const bool over = collider->overlapPoint(worldPoint());
      eachComponent(o, [](Component& c) { c.onPointerUp(); });
      if (over) eachComponent(o, [](Component& c) { c.onPointerClick(); });
    }
  }
}

void Engine::endOfFrame() {
  // Removals asked for by removal hooks are carried out in the same pass.
  for (int round = 0; round < 16 && (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty());
       ++round) {
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& h : components) {
      Component* c = h.get();
      if (!c) continue;
      Object& o = c->object();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
      if (c->awoken_) c->onDestroy();
      scheduler_->cancel(*c);
      if (c->hearsContacts()) --o.contactListeners_;
      auto& list = o.components_;
      std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
      noteStructureChanged();
    }
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& h : objects)
      if (Object* o = h.get()) destroyNow(*o);
  }
  if (scenePending_) {
    scenePending_ = false;
    if (!loadSceneNow(pendingScene_) && !fallbackScene_.empty() && pendingScene_ != fallbackScene_ &&
        sceneName_ != fallbackScene_) {
      log("opening " + fallbackScene_ + " instead of " + pendingScene_);
      loadSceneNow(fallbackScene_);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Engine::noteEnabledChanged(Component& c) {
  Object& o = c.object();
  if (!o.inScene_) return;
  if (o.activeInHierarchy_) {
    if (!c.awoken_) {
      c.awoken_ = true;
      c.awake();
    }
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyPending_ && o.activeInHierarchy_) {
      c.enabledCalled_ = true;
      c.onEnable();
      if (!c.started_) pendingStart_.push_back(&c);
    }
  }
  if ((!c.enabled_ || !o.activeInHierarchy_) && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
}

void Engine::noteComponentAdded(Component& c) { noteEnabledChanged(c); }

void Engine::enterScene(Object& o) {
  o.inScene_ = true;
  for (auto& child : o.children_) enterScene(*child);
}

void Engine::runCreationCalls(Object& root) {
  enterScene(root);
  root.activeInHierarchy_ = false;
  root.refreshActive(root.parent_ ? root.parent_->activeInHierarchy_ : true);
}

void Engine::callDisable(Object& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      c.onDisable();
    }
  }
  for (size_t i = 0; i < o.children_.size(); ++i) callDisable(*o.children_[i]);
}

void Engine::callDestroy(Object& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    scheduler_->cancel(c);
    if (c.awoken_) {
      c.awoken_ = false;
      c.onDestroy();
    }
  }
  for (size_t i = 0; i < o.children_.size(); ++i) callDestroy(*o.children_[i]);
}

void Engine::destroyNow(Object& o) {
  callDisable(o);
  callDestroy(o);
  std::erase_if(persistent_, [&](const Object* p) { return p == &o; });
  if (o.parent_) {
    o.parent_->detachChild(&o);  // the returned owner goes out of scope here
  } else {
    takeRoot(&o);
  }
}

// ---------------------------------------------------------------------------------------------
// The scene tree

std::unique_ptr<Object> Engine::takeRoot(Object* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Object> out = std::move(*it);
  roots_.erase(it);
  noteStructureChanged();
  return out;
}

void Engine::putRoot(std::unique_ptr<Object> root) {
  roots_.push_back(std::move(root));
  noteStructureChanged();
}

Object& Engine::createObject(std::string name, Object* parent) {
  return adopt(std::make_unique<Object>(*this, std::move(name)), parent);
}

Object& Engine::adopt(std::unique_ptr<Object> root, Object* parent) {
  Object& ref = *root;
  if (parent) {
    parent->attachChild(std::move(root));
  } else {
    putRoot(std::move(root));
  }
  if (!parent || parent->inScene_) runCreationCalls(ref);
  return ref;
}

std::unique_ptr<Object> Engine::cloneTree(const Object& src, Remap& remap,
                                          std::vector<std::pair<Component*, const Component*>>& pairs) {
  auto copy = std::make_unique<Object>(*this, src.name());
  copy->tag_ = src.tag_;
  copy->layer_ = src.layer_;
  copy->activeSelf_ = src.activeSelf_;
  copy->localPosition_ = src.localPosition_;
  copy->localRotation_ = src.localRotation_;
  copy->localScale_ = src.localScale_;
  remap.objects[&src] = copy.get();
  for (const auto& c : src.components_) {
    const ClassInfo* info = c->classInfo();
    if (!info || c->destroyPending_) continue;  // an unregistered class cannot be copied field by field
    std::unique_ptr<Component> made = info->create();
    made->enabled_ = c->enabled_;
    made->classInfo_ = info;
    Component& ref = copy->addComponent(std::move(made));
    remap.components[c.get()] = &ref;
    pairs.emplace_back(&ref, c.get());
  }
  for (const auto& child : src.children_) copy->attachChild(cloneTree(*child, remap, pairs));
  return copy;
}

// A copy of the tree whose references into the original point at the copy's own parts.
std::unique_ptr<Object> Engine::cloneWithFields(const Object& original) {
  Remap remap;
  std::vector<std::pair<Component*, const Component*>> pairs;
  std::unique_ptr<Object> copy = cloneTree(original, remap, pairs);
  for (auto& [dst, src] : pairs)
    for (const FieldInfo& f : src->classInfo()->fields) f.copy(*dst, *src, remap);
  return copy;
}

Object& Engine::instantiate(const Object& original, Object* parent) {
  return adopt(cloneWithFields(original), parent);
}

Object& Engine::instantiate(const Object& original, Vec3 position, float rotation, Object* parent) {
  std::unique_ptr<Object> copy = cloneWithFields(original);
  Object& ref = *copy;
  // Placed before it enters the scene, so its creation calls already see where it stands.
  if (parent) parent->attachChild(std::move(copy));
  ref.setPosition(position);
  ref.setRotation(rotation);
  if (!parent) return adopt(std::move(copy), nullptr);
  if (parent->inScene_) runCreationCalls(ref);
  return ref;
}

void Engine::destroy(Object* object) {
  if (!object || object->destroyPending_) return;
  std::function<void(Object&)> mark = [&](Object& o) {
    o.destroyPending_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  mark(*object);
  pendingDestroyObjects_.push_back(object);
}

void Engine::destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  pendingDestroyComponents_.push_back(component);
}

void Engine::dontDestroyOnLoad(Object* object) {
  if (!object) return;
  if (object->parent_) object->setParent(nullptr);
  if (!isPersistent(object)) persistent_.push_back(object);
}

bool Engine::isPersistent(const Object* object) const {
  return std::find(persistent_.begin(), persistent_.end(), object) != persistent_.end();
}

std::vector<Object*> Engine::allObjects() const {
  std::vector<Object*> out;
  forEachInScene([&](Object& o) { out.push_back(&o); });
  return out;
}

Object* Engine::find(const std::string& name) const {
  Object* found = nullptr;
  forEachInScene([&](Object& o) {
    if (!found && o.activeInHierarchy() && o.name() == name) found = &o;
  });
  return found;
}

Object* Engine::findWithTag(const std::string& tag) const {
  Object* found = nullptr;
  forEachInScene([&](Object& o) {
    if (!found && o.activeInHierarchy() && !tag.empty() && o.tag() == tag) found = &o;
  });
  return found;
}

std::vector<Object*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  forEachInScene([&](Object& o) {
    if (o.activeInHierarchy() && !tag.empty() && o.tag() == tag) out.push_back(&o);
  });
  return out;
}

Camera* Engine::mainCamera() const {
  // Looked up again only after the tree changed or an object turned on or off; a camera
  // destroyed or unloaded with its scene reads as none through its handle meanwhile.
  if (cameraStructure_ != structureVersion_ || cameraActivity_ != activityVersion_) {
    cameraStructure_ = structureVersion_;
    cameraActivity_ = activityVersion_;
    Object* o = find("Main Camera");
    camera_ = o ? o->getComponent<Camera>() : nullptr;
  }
  return camera_.get();
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::setSceneSource(std::shared_ptr<SceneSource> scenes) { scenes_ = std::move(scenes); }

void Engine::loadScene(const std::string& name) {
  pendingScene_ = name;
  scenePending_ = true;
}

bool Engine::loadSceneNow(const std::string& name) {
  if (!scenes_ || !scenes_->has(name)) {
    log("scene not found: " + name);
    return false;
  }
  std::vector<std::unique_ptr<Object>> built;
  const std::string error = scenes_->build(*this, name, built);
  if (!error.empty()) {
    log("scene not loaded: " + error);
    return false;
  }
  // Everything that does not survive scene loads goes, with its removal calls.
  std::vector<Object*> leaving;
  for (auto& r : roots_)
    if (!isPersistent(r.get())) leaving.push_back(r.get());
  for (Object* o : leaving) {
    callDisable(*o);
    callDestroy(*o);
  }
  std::erase_if(roots_, [&](const std::unique_ptr<Object>& r) { return !isPersistent(r.get()); });
  noteStructureChanged();
  camera_.reset();
  pendingDestroyObjects_.clear();
  pendingDestroyComponents_.clear();
  pressedCollider_.reset();

  sceneName_ = name;
  journal_.scenes.push_back({name, time_.time});
  // All objects of the new scene exist before the first of their creation calls runs.
  std::vector<Object*> arrived;
  for (auto& r : built) {
    arrived.push_back(r.get());
    roots_.push_back(std::move(r));
  }
  noteStructureChanged();
  for (Object* o : arrived) enterScene(*o);
  for (Object* o : arrived) {
    o->activeInHierarchy_ = false;
    o->refreshActive(true);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Names reach code

bool Engine::callMethod(Component& target, const std::string& method, const Arg& arg) {
  const ClassInfo* info = target.classInfo();
  const MethodInfo* m = info ? info->findMethod(method) : nullptr;
  if (!m) return false;
  Arg converted;
  if (!convertArg(arg, m->arg, converted)) {
    log("method \"" + method + "\" of " + info->name + " takes " + argKindName(m->arg) + ", not " +
        argKindName(argKindOf(arg)));
    return false;
  }
  m->call(target, converted);
  return true;
}

int Engine::sendMessage(Object& target, const std::string& method, const Arg& arg) {
  if (!target.activeInHierarchy()) return 0;
  // Receivers are taken before the first call; a receiver may send messages in turn, so each
  // depth of nesting has its own list, kept for the next message.
  if (receivers_.size() == messageDepth_) receivers_.emplace_back();
  std::vector<Handle<Component>>& receivers = receivers_[messageDepth_++];
  receivers.clear();
  for (const auto& c : target.components()) receivers.emplace_back(c.get());
  int count = 0;
  try {
    for (auto& h : receivers)
      if (Component* c = h.get(); c && callMethod(*c, method, arg)) ++count;
  } catch (...) {
    receivers.clear();
    --messageDepth_;
    throw;
  }
  receivers.clear();
  --messageDepth_;
  return count;
}

}  // namespace pimble
