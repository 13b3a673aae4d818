#pragma once
// The engine: one scene at a time, the frame loop, and the services components reach through
// `engine()`. Nothing here is global; a test can run several engines side by side.
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/game_time.h"
#include "engine/scene/input.h"
#include "engine/core/journal.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/object.h"

namespace pimble {

class AdService;
class AssetLibrary;
class AudioBackend;
class BuildSettings;
class Clock;
class DeviceServices;
class HttpClient;
class PreferenceStore;
class Random;
class Registry;
class Renderer;
class Scheduler;
class TextTable;
class SceneSource;

// What the engine is built from. Anything left empty gets a device-free default.
struct EngineServices {
  EngineServices();
  ~EngineServices();
  EngineServices(EngineServices&&) noexcept;
  EngineServices& operator=(EngineServices&&) noexcept;

  std::shared_ptr<const Registry> registry;           // required
  std::unique_ptr<PreferenceStore> preferences;       // default: in memory
  std::unique_ptr<AudioBackend> audio;                // default: none (silent, still recorded)
  std::unique_ptr<AdService> ads;                     // default: scripted, never loads
  std::unique_ptr<HttpClient> http;                   // default: a real client
  std::unique_ptr<DeviceServices> device;             // default: records, opens nothing
  std::unique_ptr<Clock> clock;                       // default: the system clock
  std::unique_ptr<Renderer> renderer;                 // default: the software renderer
  std::shared_ptr<SceneSource> scenes;                // where scene data comes from; may be empty
  std::shared_ptr<AssetLibrary> assets;               // pictures, sounds, clips; may be empty
  std::shared_ptr<const BuildSettings> settings;      // addresses and ids of the build; default: none set
  std::shared_ptr<const TextTable> texts;             // the words for grown-ups; default: none
  std::string language;  // the player's choice of the table's languages; "" keeps the table's own
  bool parentalGate = false;                          // every address asks a grown-up first
  uint64_t seed = 0;                                  // random seed; 0 picks one from the clock
  bool strictNames = false;                           // unknown deferred-call names throw
};

class Engine {
 public:
  explicit Engine(EngineServices services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- the frame -------------------------------------------------------------------------
  // Runs one frame of `realSeconds` (see ARCHITECTURE.md for the order of its phases).
  void frame(float realSeconds);
  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  float timeScale() const { return time_.timeScale; }
  void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  bool paused() const { return time_.timeScale == 0; }

  // Screen size in pixels, for the camera's conversions.
  void setScreenSize(int width, int height);
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // --- the scene tree --------------------------------------------------------------------
  // Creates an empty active object at the root of the current scene (or under `parent`).
  Object& createObject(std::string name, Object* parent = nullptr);
  // Takes a finished object tree into the scene and runs its creation calls.
  Object& adopt(std::unique_ptr<Object> root, Object* parent = nullptr);
  // Clones a template (or any object) into the scene at a world position and rotation.
  Object& instantiate(const Object& original, Vec3 position, float rotation = 0, Object* parent = nullptr);
  Object& instantiate(const Object& original, Object* parent = nullptr);
  // Removal happens at the end of the frame; until then the object still reads as present.
  void destroy(Object* object);
  void destroy(Component* component);
  void dontDestroyOnLoad(Object* object);
  bool isPersistent(const Object* object) const;

  Object* find(const std::string& name) const;  // active objects only
  Object* findWithTag(const std::string& tag) const;
  std::vector<Object*> findAllWithTag(const std::string& tag) const;
  template <class T>
  std::vector<T*> findAll(bool includeInactive = false) const;
  // Every object of the scene, persistent ones first, parents before children.
  std::vector<Object*> allObjects() const;
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

  // Scene loads happen at the end of the frame. A scene that cannot be loaded (a name the scene
  // source does not know, or data with problems) is logged; the game then opens the fallback
  // scene, if one is set, so a child is never left on a screen that waits for it for good, and
  // otherwise stays where it is. loadSceneNow is false when the scene did not load.
  void loadScene(const std::string& name);
  bool loadSceneNow(const std::string& name);
  void setFallbackScene(std::string name) { fallbackScene_ = std::move(name); }
  const std::string& sceneName() const { return sceneName_; }
  void setSceneSource(std::shared_ptr<SceneSource> scenes);
  SceneSource* sceneSource() const { return scenes_.get(); }

  // --- names reach code ------------------------------------------------------------------
  // Sends a named message to every component of `target` that has the method; others are
  // skipped. Returns how many received it.
  int sendMessage(Object& target, const std::string& method, const Arg& arg = {});
  // Calls a registered method of one component; false when it has no such method or the
  // argument does not fit.
  bool callMethod(Component& target, const std::string& method, const Arg& arg = {});
  const Registry& registry() const { return *registry_; }
  bool strictNames() const { return strictNames_; }

  // --- services --------------------------------------------------------------------------
  Input& input() { return input_; }
  // The systems, made by the registry's engine setup (engine_system.h).
  Physics2D& physics() { return *systems_.physics; }
  Scheduler& scheduler() { return *scheduler_; }
  TweenEngine& tweens() { return *systems_.tweens; }
  Animation& animation() { return *systems_.animation; }
  AudioSystem& audio() { return *systems_.audio; }
  PreferenceStore& prefs() { return *prefs_; }
  HttpClient& http() { return *http_; }
  AdService& ads() { return *ads_; }
  // Replaces the advertising service (a backend that needs the engine's journal is made after it).
  void setAds(std::unique_ptr<AdService> ads);
  DeviceServices& device() { return *device_; }
  Clock& clock() { return *clock_; }
  Random& random() { return *random_; }
  Renderer& renderer() { return *renderer_; }
  AssetLibrary* assets() const { return assets_.get(); }
  Journal& journal() { return journal_; }
  const BuildSettings& settings() const { return *settings_; }
  // State a game class keeps for the engine's whole life ("class-level" state, shared by every
  // instance and every scene): one T per type, value-initialised on first use.
  template <class T>
  T& classState();
  const TextTable& texts() const { return *texts_; }
  // The words' language from now on: a language of the table, or "" for the system's (the one
  // the table was read in). Labels lay themselves out again on their next frame.
  void setLanguage(const std::string& code);
  // The grown-up gate in front of every address (parental_gate.h), and the same gate as the
  // engine and the pointer see it.
  ParentalGate& gate() { return *systems_.gate; }
  const ParentalGate& gate() const { return *systems_.gate; }
  UrlGate& urlGate() const { return *systems_.urlGate; }
  // Device requests, recorded in the journal. Only store and web addresses are ever opened, and
  // with the gate on only once a grown-up has passed it.
  void openUrl(const std::string& url);
  // Makes a file's bytes and writes them off the game thread where the device can: `done` then
  // runs in a later frame with whether the file is on the disk. A device that writes at once
  // runs `done` before this returns.
  void writeFileAside(const std::string& path, std::function<std::vector<uint8_t>()> bytes,
                      std::function<void(bool written)> done);
  void quit();
  void log(const std::string& line);

  // Components with an update of their own, in scene order (parents before children), whether
  // active or not; rebuilt only after the tree changed.
  const std::vector<Component*>& updatingComponents();
  // Runs `fn` as the engine closes, before its tree goes (a service forgets what it kept for it).
  void whenClosing(std::function<void()> fn) { closing_.push_back(std::move(fn)); }

  // Called by Object and Component; not for game code.
  void noteStructureChanged() { ++structureVersion_; }  // objects or components came or went
  uint64_t structureVersion() const { return structureVersion_; }
  void noteActivityChanged() { ++activityVersion_; }    // an object turned on or off, or was renamed
  uint64_t activityVersion() const { return activityVersion_; }
  void noteComponentAdded(Component& c);
  void noteEnabledChanged(Component& c);
  void runCreationCalls(Object& root);

 private:
  friend class Object;
  void openAddress(const std::string& url);  // past the gate
  std::unique_ptr<Object> takeRoot(Object* root);
  void putRoot(std::unique_ptr<Object> root);
  void enterScene(Object& root);  // marks a tree as part of the scene, before its creation calls
  void runPendingStarts();
  void runUpdates();
  void endOfFrame();
  bool coverByAd();
  void destroyNow(Object& object);
  void callDisable(Object& root);
  void callDestroy(Object& root);
  template <class Fn>
  void forEachInScene(Fn&& fn) const;
  template <class Fn>
  static void walk(Object& o, Fn& fn);
  void refreshIndex();
  void finishWritesAside();  // runs the callbacks of the writes that are done
  std::unique_ptr<Object> cloneTree(const Object& src, struct Remap& remap,
                                    std::vector<std::pair<Component*, const Component*>>& pairs);
  std::unique_ptr<Object> cloneWithFields(const Object& original);

  std::shared_ptr<const Registry> registry_;
  bool strictNames_;
  GameTime time_;
  double physicsDebt_ = 0;
  int screenWidth_ = 600, screenHeight_ = 1000;
  Input input_;
  Journal journal_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<DeviceServices> device_;
  // Writes running aside; they go (each waiting for its write) before the device does.
  struct WriteAside {
    std::future<bool> written;
    std::function<void(bool)> done;
  };
  std::vector<WriteAside> writesAside_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Renderer> renderer_;
  std::shared_ptr<SceneSource> scenes_;
  std::shared_ptr<AssetLibrary> assets_;
  std::shared_ptr<const BuildSettings> settings_;
  std::shared_ptr<TextTable> texts_;  // a copy of its own, so the language can change
  std::string systemLanguage_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> classStates_;

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<Object>> pendingDestroyObjects_;
  std::vector<Handle<Component>> pendingDestroyComponents_;
  std::vector<const Object*> persistent_;
  std::string sceneName_;
  std::string pendingScene_;
  std::string fallbackScene_;
  bool scenePending_ = false;
  bool coveredByAd_ = false;         // a full-screen ad is in front of the game
  EngineSystems systems_;  // in frame order, and by type for the accessors
  std::vector<std::function<void()>> closing_;

  // What the frame walks, kept between frames so steady frames neither scan the tree nor
  // allocate.
  uint64_t structureVersion_ = 1, activityVersion_ = 1;
  uint64_t indexedVersion_ = 0;
  std::vector<Component*> updating_;
  std::vector<Handle<Component>> updateBatch_;
  std::deque<std::vector<Handle<Component>>> receivers_;  // one list per nested sendMessage
  size_t messageDepth_ = 0;
};

template <class Fn>
void Engine::walk(Object& o, Fn& fn) {
  fn(o);
  // Index loop: a visit may add children.
  for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i], fn);
}

template <class Fn>
void Engine::forEachInScene(Fn&& fn) const {
  for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i], fn);
}

template <class T>
T& Engine::classState() {
  std::shared_ptr<void>& slot = classStates_[typeid(T)];
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

template <class T>
std::vector<T*> Engine::findAll(bool includeInactive) const {
  std::vector<T*> out;
  forEachInScene([&](const Object& o) {
    if (!includeInactive && !o.activeInHierarchy()) return;
    for (T* c : o.getComponents<T>()) out.push_back(c);
  });
  return out;
}

}  // namespace pimble
