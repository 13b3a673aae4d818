// Animation controllers: reading them from data (and the errors bad data gets), and Animators
// playing them in a real engine: clip choice by state, keyed values, events, freezing, and
// events that pull the scene out from under the animator.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/animation.h"
#include "engine/scene/scene_source.h"
#include "engine/render/sprite.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

using nlohmann::json;
using Heard = std::vector<std::string>;

// Stands in for the game's picture loading: a path that begins with "missing" fails with a
// message, and any other gives a sprite bearing the path as its name. Tests can so provoke a
// loading error and see which picture a track shows.
std::shared_ptr<Sprite> loadTestSprite(const std::string& path, std::string& error) {
  if (path.rfind("missing", 0) == 0) {
    error = "no picture \"" + path + "\"";
    return nullptr;
  }
  auto s = std::make_shared<Sprite>();
  s->name = path;
  return s;
}

// The file name passed here is the prefix that the expected errors start with. The text itself
// must be well-formed JSON, because json::parse throws on bad syntax before the controller reader
// sees it.
std::optional<AnimatorController> tryParse(const std::string& text, std::string& error) {
  return parseAnimatorController(json::parse(text), "anim/test.json", loadTestSprite, error);
}

// For controllers that are expected to be good: a failure is reported with the reader's own
// message and gives null. The result is shared because an Animator holds its controller through a
// shared pointer.
std::shared_ptr<AnimatorController> parse(const std::string& text) {
  std::string error;
  auto c = tryParse(text, error);
  EXPECT_TRUE(c) << error;
  return c ? std::make_shared<AnimatorController>(std::move(*c)) : nullptr;
}

// Idle loops a bob, a fade, a blink and a sprite swap; jump grows and turns once and holds.
constexpr const char* kDuck = R"({
  "defaultState": 0,
  "clips": [
    { "name": "idle", "state": 0, "length": 1.0, "loop": true,
      "tracks": [
        { "path": "", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [0, 4, 0]]] },
        { "path": "Eyes/Closed", "property": "active", "keys": [[0, false], [0.5, true]] },
        { "path": "", "property": "sprite", "keys": [[0, "art/a.png"], [0.5, "art/b.png"]] },
        { "path": "", "property": "alpha", "keys": [[0, 1], [1, 0]] } ] },
    { "name": "jump", "state": 1, "length": 0.5,
      "tracks": [
        { "property": "localScale", "keys": [[0, [1, 1]], [0.5, [2, 3]]] },
        { "property": "localRotation", "keys": [[0, 0], [0.5, 90]] } ] } ] })";

// Events at the start, inside and at the end of a looping clip, and of a clip that plays once.
constexpr const char* kBeeper = R"({
  "clips": [
    { "name": "loop", "state": 0, "length": 1.0, "loop": true,
      "events": [ { "time": 1.0, "method": "Mark", "arg": "end" },
                  { "time": 0.5, "method": "Ratio", "arg": 0.5 },
                  { "time": 0, "method": "Mark", "arg": "start" },
                  { "time": 0.25, "method": "Level", "arg": 2 },
                  { "time": 0.75, "method": "Flag", "arg": true } ] },
    { "name": "once", "state": 1, "length": 0.5,
      "events": [ { "time": 0, "method": "Mark", "arg": "once-start" },
                  { "time": 0.5, "method": "Mark", "arg": "once-end" } ] } ] })";

// --- reading controllers ---------------------------------------------------------------------

TEST(AnimatorControllerData, ReadsClipsTracksAndEvents) {
  // This text covers defaults as well as values: the controller has no name, the jump clip has no
  // "loop", and its tracks have no "path".
  auto duck = parse(kDuck);
  ASSERT_TRUE(duck);
  EXPECT_EQ(duck->name, "anim/test.json");  // no name of its own: the file's
  EXPECT_EQ(duck->defaultState, 0);
  ASSERT_EQ(duck->clips.size(), 2u);
  const AnimationClip& idle = duck->clips[0];
  EXPECT_EQ(idle.name, "idle");
  EXPECT_TRUE(idle.loop);
  EXPECT_FLOAT_EQ(idle.length, 1.0f);
  ASSERT_EQ(idle.tracks.size(), 4u);
  EXPECT_EQ(idle.tracks[1].path, "Eyes/Closed");
  EXPECT_EQ(idle.tracks[1].property, AnimatedProperty::Active);
  // A sprite key holds the loaded picture, not its path, so the loader has already run by the time
  // parsing is done.
  EXPECT_EQ(std::get<std::shared_ptr<Sprite>>(idle.tracks[2].keys[1].value)->name, "art/b.png");

  const AnimationClip& jump = duck->clips[1];
  EXPECT_FALSE(jump.loop);
  // A track without a path gets the empty one, which means the animator's own object.
  EXPECT_EQ(jump.tracks[0].path, "");
  EXPECT_EQ(std::get<Vec3>(jump.tracks[0].keys[1].value), (Vec3{2, 3, 1}));  // a 2D scale keeps z at 1
  // clipForState returns a pointer into the controller's own clips, so the address itself can be
  // compared. A state with no clip gives null.
  EXPECT_EQ(duck->clipForState(1), &jump);
  EXPECT_EQ(duck->clipForState(2), nullptr);

  auto beeper = parse(kBeeper);
  ASSERT_TRUE(beeper);
  // The data lists the "end" event first and "start" third, so the order checked here comes from
  // sorting, not from the file.
  const auto& events = beeper->clips[0].events;  // sorted by time
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].arg, Arg(std::string("start")));
  // Arguments keep the kind they have in the data: 2 stays an integer and 0.5 becomes a float. The
  // kind matters when the event calls a method that takes one or the other.
  EXPECT_EQ(events[1].arg, Arg(2));
  EXPECT_EQ(events[2].arg, Arg(0.5f));
  EXPECT_EQ(events[3].arg, Arg(true));
  EXPECT_EQ(events[4].time, 1.0f);
  std::string error;
  auto noArg = tryParse(R"({"clips": [{"name": "a", "state": 0, "length": 1,
                                       "events": [{"time": 0, "method": "Ping"}]}]})", error);
  ASSERT_TRUE(noArg) << error;
  // An event without "arg" carries an empty argument, which suits a method that takes none.
  EXPECT_EQ(noArg->clips[0].events[0].arg, Arg());
}

// Numbers blend in a straight line between keys: at 0.74 the track is 0.49 / 0.5 = 0.98 of the
// way, so 10 + 0.98 * 20 = 29.6. A boolean keeps its earlier key until the next one is reached, so
// it is still true at 0.74 and turns false at exactly 0.75.
TEST(AnimatorControllerData, SamplesHoldBeforeAndAfterKeysBlendOrStepBetween) {
  AnimationTrack rotation{"", AnimatedProperty::LocalRotation, {{0.25f, 10.f}, {0.75f, 30.f}}};
  AnimationTrack active{"", AnimatedProperty::Active, {{0.25f, true}, {0.75f, false}}};
  struct Case {
    float t;
    float rotation;
    bool active;
  } cases[] = {{0, 10, true}, {0.25f, 10, true}, {0.5f, 20, true}, {0.74f, 29.6f, true},
               {0.75f, 30, false}, {1, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("t = " + std::to_string(c.t));
    EXPECT_NEAR(std::get<float>(rotation.sample(c.t)), c.rotation, 1e-4);
    EXPECT_EQ(std::get<bool>(active.sample(c.t)), c.active);
  }
}

// An error leads from the file to the clip, then to the track or event, then to the key and the
// field, and indexes count from 0. A clip goes by its name, or by its index when the name is what
// is missing. The whole message is compared, so changing its wording means changing this table.
TEST(AnimatorControllerData, BadDataNamesTheFileClipAndField) {
  // Wraps the body in one otherwise good clip named idle, one second long. That length is why the
  // messages give the range as 0 to 1.
  const auto clip = [](const std::string& body) {
    return R"({"clips": [{"name": "idle", "state": 0, "length": 1, )" + body + "}]}";
  };
  struct Case {
    std::string text, error;
  } cases[] = {
      {clip(R"("tracks": [{"property": "alpha", "keys": [[0, 1]]}, {"property": "colour", "keys": [[0, 1]]}])"),
       "anim/test.json: clip 'idle': track 1: unknown property 'colour'"},
      {clip(R"("tracks": [{"property": "active", "keys": [[0, true], [0.5, 1]]}])"),
       "anim/test.json: clip 'idle': track 0: key 1: value: expected a boolean, got an integer"},
      {clip(R"("tracks": [{"property": "localPosition", "keys": [[0, [1]]]}])"),
       "anim/test.json: clip 'idle': track 0: key 0: value: expected a list of 2 or 3 numbers, got a list"},
      {clip(R"("tracks": [{"property": "alpha", "keys": [[2, 1]]}])"),
       "anim/test.json: clip 'idle': track 0: key 0: time 2 lies outside the clip (0 to 1)"},
      {clip(R"("tracks": [{"property": "alpha", "keys": [[0.5]]}])"),
       "anim/test.json: clip 'idle': track 0: key 0: expected [time, value], got a list of 1"},
      {clip(R"("tracks": [{"property": "alpha", "keys": []}])"),
       "anim/test.json: clip 'idle': track 0: keys: expected a list of [time, value] pairs, at least one"},
      {clip(R"("tracks": [{"property": "sprite", "keys": [[0, "missing.png"]]}])"),
       "anim/test.json: clip 'idle': track 0: key 0: value: no picture \"missing.png\""},
      {clip(R"("tracks": [{"property": "sprite", "keys": [[0, 5]]}])"),
       "anim/test.json: clip 'idle': track 0: key 0: value: expected a sprite path or null, got an integer"},
      {clip(R"("tracks": [{"property": "alpha", "key": [[0, 1]]}])"),
       "anim/test.json: clip 'idle': track 0: unknown key 'key'"},
      {clip(R"("events": [{"time": 0.5}])"), "anim/test.json: clip 'idle': event 0: missing 'method'"},
      {clip(R"("events": [{"time": 0.5, "method": "Go", "arg": [1]}])"),
       "anim/test.json: clip 'idle': event 0: arg: expected an integer, number, boolean or text, got a list"},
      {clip(R"("events": [{"time": -1, "method": "Go"}])"),
       "anim/test.json: clip 'idle': event 0: time -1 lies outside the clip (0 to 1)"},
      {clip(R"("lenght": 2)"), "anim/test.json: clip 'idle': unknown key 'lenght'"},
      {R"({"clips": [{"state": 0, "length": 1}]})", "anim/test.json: clip 0: missing 'name'"},
      {R"({"clips": [{"name": "a", "state": 0, "length": -1}]})", "anim/test.json: clip 'a': length: must not be negative"},
      {R"({"clips": [{"name": "a", "state": 0.5, "length": 1}]})",
       "anim/test.json: clip 'a': state: expected an integer, got a number"},
      {R"({"clips": [{"name": "a", "state": 3, "length": 1}, {"name": "b", "state": 3, "length": 1}]})",
       "anim/test.json: clip 'b': state 3 already belongs to clip 'a'"},
      {R"({"defaultState": "idle", "clips": []})", "anim/test.json: defaultState: expected an integer, got text"},
      {R"({"clip": []})", "anim/test.json: unknown key 'clip'"},
      {R"({})", "anim/test.json: missing 'clips'"},
      {R"([1, 2])", "anim/test.json: expected an object, got a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    // A fresh error text for each row, so a message left by an earlier row cannot satisfy this
    // one.
    EXPECT_FALSE(tryParse(c.text, error));
    EXPECT_EQ(error, c.error);
  }
}

// "Go" is used by events in both clips but appears once in the result.
TEST(AnimatorControllerData, ListsEachEventMethodOnce) {
  auto c = parse(R"({"clips": [
    {"name": "a", "state": 0, "length": 1, "events": [{"time": 0, "method": "Go"}, {"time": 1, "method": "Stop"}]},
    {"name": "b", "state": 1, "length": 1, "events": [{"time": 0.5, "method": "Go"}, {"time": 1, "method": "Wave"}]}]})");
  ASSERT_TRUE(c);
  EXPECT_EQ(animatorEventMethods(*c), (std::vector<std::string>{"Go", "Stop", "Wave"}));
}

// A sprite reference may be an object with a texture and a rectangle as well as a path. The reader
// must hand it to the loader as it stands, without taking it apart.
TEST(AnimatorControllerData, ReferenceLoaderGetsSpriteReferencesWhole) {
  std::vector<json> asked;
  SpriteRefLoader loader = [&](const json& ref, std::string&) {
    asked.push_back(ref);
    return std::make_shared<Sprite>();
  };
  std::string error;
  auto c = parseAnimatorController(json::parse(R"({"clips": [{"name": "a", "state": 0, "length": 1,
      "tracks": [{"property": "sprite", "keys": [[0, {"texture": "art/sheet.png", "rect": [0, 0, 8, 8]}],
                                                  [0.5, "art/a.png"], [1, null]]}]}]})"),
                                   loader, error);
  ASSERT_TRUE(c) << error;
  // Three keys but two requests: a null key means no picture and is settled without asking the
  // loader.
  EXPECT_EQ(asked, (std::vector<json>{json::parse(R"({"texture": "art/sheet.png", "rect": [0, 0, 8, 8]})"),
                                      json("art/a.png")}));
  EXPECT_EQ(std::get<std::shared_ptr<Sprite>>(c->clips[0].tracks[0].keys[2].value), nullptr);

  // This form of the reader gets no file name, so its message begins at the clip.
  c = parseAnimatorController(json::parse(R"({"clips": [{"name": "a", "state": 0, "length": 1,
      "tracks": [{"property": "size", "keys": [[0, 1]]}]}]})"), loader, error);
  EXPECT_FALSE(c);
  EXPECT_EQ(error, "clip 'a': track 0: unknown property 'size'");  // the caller names the file
}

// --- playing them ----------------------------------------------------------------------------

// Writes down every animation event it receives; some events pull the scene apart.
class EventLog : public Component {
 public:
  // Animation events find their methods by these names, so a new test method has to be added here
  // before an event can reach it.
  static void describe(ClassBuilder<EventLog>& c) {
    c.method("Mark", &EventLog::Mark).method("Level", &EventLog::Level).method("Ratio", &EventLog::Ratio);
    c.method("Flag", &EventLog::Flag).method("Ping", &EventLog::Ping).method("Hide", &EventLog::Hide);
    c.method("Vanish", &EventLog::Vanish).method("Leave", &EventLog::Leave);
    c.method("DropOther", &EventLog::DropOther).method("Where", &EventLog::Where);
  }
  // Shared with the test, because some events destroy this component or the whole scene and the
  // notes must outlive it.
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  Handle<Object> other;

  void Mark(const std::string& s) { note("Mark " + s); }
  void Level(int n) { note("Level " + std::to_string(n)); }
  void Ratio(float f) {
    std::ostringstream s;
    s << "Ratio " << f;
    note(s.str());
  }
  void Flag(bool b) { note(std::string("Flag ") + (b ? "true" : "false")); }
  void Ping() { note("Ping"); }
  // Notes the object's height at the moment of the event, which shows whether the tracks were
  // written before the event fired.
  void Where() {
    std::ostringstream s;
    s << "Where " << object().localPosition().y;
    note(s.str());
  }
  void Hide() {
    note("Hide");
    object().setActive(false);
  }
  void Vanish() {
    // The note comes before the destruction, while the object and its name can still be used.
    note("Vanish");
    engine().destroy(&object());
  }
  void Leave() {
    // Must stay ahead of the load: the note reads the object's name and this component's own
    // field, and both are gone once the load returns.
    note("Leave");
    engine().loadSceneNow("Elsewhere");  // destroys this component before returning
  }
  void DropOther() {
    note("DropOther");
    engine().loadSceneNow("Elsewhere");
  }

 private:
  // Each line starts with the name of the object, so two objects that write to one log can be told
  // apart.
  void note(std::string s) { heard->push_back(object().name() + ": " + std::move(s)); }
};

// Any scene name builds an empty scene.
class EmptyScenes : public SceneSource {
 public:
  bool has(const std::string&) const override { return true; }
  // Adds no objects and returns an empty text, which stands for no error. Loading a scene from
  // here therefore leaves the engine with nothing in it.
  std::string build(Engine&, const std::string&, std::vector<std::unique_ptr<Object>>&) override { return {}; }
};

// Each call makes its own registry and services, so the engines that some tests create for every
// row do not share them.
EngineServices animationServices() {
  auto registry = makeTestRegistry();
  registry->add<EventLog>("EventLog");
  EngineServices s;
  s.registry = registry;
  s.scenes = std::make_shared<EmptyScenes>();
  return s;
}

class AnimatorPlayback : public ::testing::Test {
 protected:
  AnimatorPlayback() : te(animationServices()) {}

  // A duck with closed eyes under Eyes/Closed, a sprite renderer, an event log and an animator.
  Animator& makeDuck(const std::string& controllerJson, const std::string& name = "Duck") {
    Object& duck = te->createObject(name);
    // "Eyes/Closed" is the path that the duck's blink track looks for, while "Eyes" itself has no
    // renderer, which the test of missing targets relies on.
    duck.addChild("Eyes").addChild("Closed");
    duck.addComponent<SpriteRenderer>();
    // All ducks of a test write to the fixture's one log, so the order of events between two
    // animators can be read from it.
    duck.addComponent<EventLog>().heard = heard;
    Animator& a = duck.addComponent<Animator>();
    // The controller arrives after the component was added, so the animator has to take up the
    // default state later, at the first question or frame.
    a.controller = parse(controllerJson);
    return a;
  }
  void frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) te->frame(seconds);
  }
  Heard takeHeard() {
    // Copies the notes and clears the same list. Replacing the list instead would leave the logs
    // writing to the old one.
    Heard h = *heard;
    heard->clear();
    return h;
  }

  TestEngine te;
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

// The position is 4 times the clip time and the alpha is 1 minus it: at 0.875 s that gives 3.5 and
// 0.125. The sprite and the blink change at 0.5 s without blending. Past the end the clip starts
// over, so the eyes open again and the first picture returns.
TEST_F(AnimatorPlayback, KeyedValuesFollowTheClipAndLoopsWrap) {
  Animator& a = makeDuck(kDuck);
  Object& duck = a.object();
  Object& closed = *duck.findChild("Eyes/Closed");
  SpriteRenderer& renderer = *duck.getComponent<SpriteRenderer>();
  struct Case {
    int frames;  // of 1/8 s, from the previous row
    float y, alpha;
    const char* sprite;
    bool eyesClosed;
  } cases[] = {
      {1, 0.5f, 0.875f, "art/a.png", false}, {1, 1, 0.75f, "art/a.png", false},
      {2, 2, 0.5f, "art/b.png", true},       {3, 3.5f, 0.125f, "art/b.png", true},
      {3, 1, 0.75f, "art/a.png", false},  // 1.25 s: wrapped to 0.25
  };
  float t = 0;
  for (const Case& c : cases) {
    // Eighths of a second are exact in binary, so the summed time has no rounding error and lands
    // exactly on the keys.
    frames(c.frames, 0.125f);
    t += c.frames * 0.125f;
    SCOPED_TRACE("at " + std::to_string(t) + " s");
    EXPECT_FLOAT_EQ(duck.localPosition().y, c.y);
    EXPECT_FLOAT_EQ(renderer.color.a, c.alpha);
    ASSERT_TRUE(renderer.sprite);
    EXPECT_EQ(renderer.sprite->name, c.sprite);
    EXPECT_EQ(closed.activeSelf(), c.eyesClosed);
  }
  EXPECT_FLOAT_EQ(a.clipTime(), 0.25f);
}

TEST_F(AnimatorPlayback, OneShotClipBlendsScaleAndRotationThenHoldsItsLastFrame) {
  Animator& a = makeDuck(kDuck);
  Object& duck = a.object();
  a.setInteger("state", 1);
  // Half of the 0.5 s clip: the scale is midway between (1, 1) and (2, 3), which is (1.5, 2), and
  // the turn is 45 of 90 degrees.
  te->frame(0.25f);
  EXPECT_EQ(duck.localScale(), (Vec3{1.5f, 2, 1}));
  EXPECT_FLOAT_EQ(duck.localRotation(), 45);
  // One more second is far past the end. The clip time stops at the length, 0.5, and does not wrap
  // as a looping clip would.
  frames(4, 0.25f);
  EXPECT_EQ(duck.localScale(), (Vec3{2, 3, 1}));
  EXPECT_FLOAT_EQ(duck.localRotation(), 90);
  EXPECT_FLOAT_EQ(a.clipTime(), 0.5f);
  duck.setLocalRotation(10);  // a held clip keeps writing its last frame
  te->frame(0.25f);
  EXPECT_FLOAT_EQ(duck.localRotation(), 90);
}

// Setting "state" to a new value starts its clip from 0 at once, without waiting for a frame.
// Setting the value it already has does nothing, and a value without a clip is remembered while
// the current clip plays on.
TEST_F(AnimatorPlayback, StateChoosesTheClipAndAChangeRestartsIt) {
  Animator& a = makeDuck(kDuck);
  EXPECT_EQ(a.getInteger("state"), 0);  // the default state, before any frame
  te->frame(0.25f);
  ASSERT_TRUE(a.currentClip());
  EXPECT_EQ(a.currentClip()->name, "idle");

  a.setInteger("state", 1);
  EXPECT_EQ(a.currentClip()->name, "jump");
  EXPECT_EQ(a.clipTime(), 0);
  te->frame(0.25f);
  a.setInteger("state", 1);  // no change: keeps playing
  EXPECT_EQ(a.clipTime(), 0.25f);

  a.setInteger("state", 7);  // no clip for 7: jump goes on
  EXPECT_EQ(a.getInteger("state"), 7);
  EXPECT_EQ(a.currentClip()->name, "jump");
  te->frame(0.125f);
  EXPECT_EQ(a.clipTime(), 0.375f);

  // The comparison is with the last value set, 7, and not with the clip that is playing. That is
  // why jump restarts although it never stopped.
  a.setInteger("state", 1);  // 7 → 1 is a change: jump starts over
  EXPECT_EQ(a.clipTime(), 0);

  // By name, as scene data and events reach it.
  EXPECT_TRUE(te->callMethod(a, "SetState", Arg(0)));
  // SetState by name has the same effect as setInteger on "state".
  EXPECT_EQ(a.currentClip()->name, "idle");
  EXPECT_EQ(a.clipTime(), 0);
  te->frame(0.25f);
  // A quarter of the way through the bob from 0 to 4.
  EXPECT_FLOAT_EQ(a.object().localPosition().y, 1);

  a.setInteger("mood", 3);  // other parameters are just kept
  EXPECT_EQ(a.getInteger("mood"), 3);
  // A parameter that was never set reads as 0.
  EXPECT_EQ(a.getInteger("unknown"), 0);
  EXPECT_EQ(a.currentClip()->name, "idle");
}

// The clip for state 0 comes first in the data and has a start event too, so a single "b" proves
// that defaultState decides and not the order of the clips.
TEST_F(AnimatorPlayback, StartsInTheControllersDefaultState) {
  Animator& a = makeDuck(R"({"defaultState": 1, "clips": [
      {"name": "a", "state": 0, "length": 1, "events": [{"time": 0, "method": "Mark", "arg": "a"}]},
      {"name": "b", "state": 1, "length": 1, "events": [{"time": 0, "method": "Mark", "arg": "b"}]}]})");
  EXPECT_EQ(a.getInteger("state"), 1);
  te->frame(0.1f);
  EXPECT_EQ(takeHeard(), (Heard{"Duck: Mark b"}));
}

// An event fires in the frame that reaches its time and is not repeated in the next one, even when
// a frame ends exactly on it. The start event belongs to the first frame. In the long frame, two
// full passes give 5 events each and the last half pass gives 3, which makes 13.
TEST_F(AnimatorPlayback, EventsFireOncePerPassInTimeOrderWithTheirArguments) {
  struct Case {
    const char* name;
    std::vector<float> frames;
    Heard heard;
  } cases[] = {
      {"quarter frames",
       {0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
       {"Mark start", "Level 2", "Ratio 0.5", "Flag true", "Mark end", "Mark start", "Level 2"}},
      {"frames between the events",
       {0.1f, 0.2f, 0.3f},
       {"Mark start", "Level 2", "Ratio 0.5"}},
      {"one long frame over two and a half passes",
       {2.5f},
       {"Mark start", "Level 2", "Ratio 0.5", "Flag true", "Mark end", "Mark start", "Level 2", "Ratio 0.5",
        "Flag true", "Mark end", "Mark start", "Level 2", "Ratio 0.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row has an engine of its own, so its clip starts from 0.
    TestEngine engine(animationServices());
    Object& o = engine->createObject("Beeper");
    auto log = std::make_shared<Heard>();
    o.addComponent<EventLog>().heard = log;
    o.addComponent<Animator>().controller = parse(kBeeper);
    for (float f : c.frames) engine->frame(f);
    Heard expected;
    for (const std::string& h : c.heard) expected.push_back("Beeper: " + h);
    EXPECT_EQ(*log, expected);
  }
}

TEST_F(AnimatorPlayback, OneShotClipEventsFireOnceAndNotAfterTheEnd) {
  Animator& a = makeDuck(kBeeper);
  a.setInteger("state", 1);
  // Six quarters are 1.5 s, three times the clip's length. While the clip holds its last frame,
  // its end event must not fire again.
  frames(6, 0.25f);
  EXPECT_EQ(takeHeard(), (Heard{"Duck: Mark once-start", "Duck: Mark once-end"}));
  // Going to state 0 and back without a frame between restarts the clip. The looping clip never
  // plays, so its start event is not heard.
  a.setInteger("state", 0);
  a.setInteger("state", 1);  // replaying fires them again
  frames(3, 0.25f);
  EXPECT_EQ(takeHeard(), (Heard{"Duck: Mark once-start", "Duck: Mark once-end"}));
}

// All tracks are written before the events of the frame fire. The frame from 0.25 to 0.75 passes
// the event at 0.5, and the method sees the height for 0.75, 4 * 0.75 = 3, not the 2 that belongs
// to the event's own time.
TEST_F(AnimatorPlayback, EventsSeeTheValuesOfTheFrameTheyFireIn) {
  makeDuck(R"({"clips": [{"name": "a", "state": 0, "length": 1,
      "tracks": [{"property": "localPosition", "keys": [[0, [0, 0]], [1, [0, 4]]]}],
      "events": [{"time": 0.5, "method": "Where"}, {"time": 1, "method": "Where"}]}]})");
  te->frame(0.25f);
  te->frame(0.5f);  // passes the event at 0.5 and ends at 0.75
  te->frame(0.25f);
  EXPECT_EQ(takeHeard(), (Heard{"Duck: Where 3", "Duck: Where 4"}));
}

TEST_F(AnimatorPlayback, EventWithoutAReceiverIsIgnored) {
  Animator& a = makeDuck(R"({"clips": [{"name": "a", "state": 0, "length": 1, "loop": true,
      "events": [{"time": 0.25, "method": "NobodyHasThis", "arg": 1}, {"time": 0.5, "method": "Ping"}]}]})");
  // The event nobody handles stops neither the later "Ping" nor the clip's time.
  frames(3, 0.25f);
  EXPECT_EQ(takeHeard(), (Heard{"Duck: Ping"}));
  EXPECT_FLOAT_EQ(a.clipTime(), 0.75f);
}

// Four ways to stop an animator. The eight frozen frames add up to 2 s, enough to pass the event
// twice if the time ran on. Those that can be undone here must carry on from 0.25; turning the
// animator or its object off has no thaw because turning it on again starts over, as the next test
// checks.
TEST_F(AnimatorPlayback, NothingMovesWhileFrozen) {
  struct Case {
    const char* name;
    void (*freeze)(Engine&, Animator&);
    void (*thaw)(Engine&, Animator&);
  } cases[] = {
      {"speed 0", [](Engine&, Animator& a) { a.speed = 0; }, [](Engine&, Animator& a) { a.speed = 1; }},
      {"time scale 0", [](Engine& e, Animator&) { e.setTimeScale(0); }, [](Engine& e, Animator&) { e.setTimeScale(1); }},
      {"animator disabled", [](Engine&, Animator& a) { a.setEnabled(false); }, nullptr},
      {"object inactive", [](Engine&, Animator& a) { a.object().setActive(false); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine engine(animationServices());
    Object& o = engine->createObject("Duck");
    auto log = std::make_shared<Heard>();
    o.addComponent<EventLog>().heard = log;
    Animator& a = o.addComponent<Animator>();
    a.controller = parse(R"({"clips": [{"name": "bob", "state": 0, "length": 1, "loop": true,
        "tracks": [{"property": "localPosition", "keys": [[0, [0, 0]], [1, [0, 4]]]}],
        "events": [{"time": 0.5, "method": "Ping"}]}]})");
    engine->frame(0.25f);
    c.freeze(*engine, a);
    // A position the clip would not produce: had the animator written even once while frozen, it
    // would have been replaced. This differs from a finished clip, which goes on writing its last
    // frame.
    o.setLocalPosition({9, 9, 9});
    for (int i = 0; i < 8; ++i) engine->frame(0.25f);
    EXPECT_EQ(o.localPosition(), (Vec3{9, 9, 9}));
    EXPECT_TRUE(log->empty());
    if (c.thaw) {
      c.thaw(*engine, a);
      engine->frame(0.25f);  // carries on where it stood
      // The clip stood at 0.25 and moves to 0.5, where the height is 4 * 0.5 = 2 and the event
      // fires for the first time.
      EXPECT_FLOAT_EQ(o.localPosition().y, 2);
      EXPECT_EQ(log->size(), 1u);
    }
  }
}

TEST_F(AnimatorPlayback, TurningBackOnStartsTheDefaultStateOver) {
  Animator& a = makeDuck(kBeeper);
  a.setInteger("state", 1);
  te->frame(0.25f);
  a.setEnabled(false);
  // The reset to the default state happens on turning off, so it can be seen before the animator
  // is back on.
  EXPECT_EQ(a.getInteger("state"), 0);
  a.setEnabled(true);
  te->frame(0.25f);
  EXPECT_EQ(a.currentClip()->name, "loop");
  EXPECT_EQ(takeHeard(), (Heard{"Duck: Mark once-start", "Duck: Mark start", "Duck: Level 2"}));

  // A state set while hidden is kept for when the object shows again.
  a.object().setActive(false);
  // Works because the reset came with turning off, one step earlier. A reset on turning on would
  // throw this state away.
  a.setInteger("state", 1);
  a.object().setActive(true);
  te->frame(0.25f);
  EXPECT_EQ(a.currentClip()->name, "once");
  EXPECT_EQ(takeHeard(), (Heard{"Duck: Mark once-start"}));
}

// Two events share the time 0.25 and fire in the order of the data, so "a1" is heard before the
// switch. The same frame also passes 0.5, but "a2" belongs to a clip that no longer plays and is
// dropped.
TEST_F(AnimatorPlayback, EventThatSwitchesStateStopsTheRestOfTheOldClipsEvents) {
  makeDuck(R"({"clips": [
      {"name": "a", "state": 0, "length": 1, "events": [
          {"time": 0.25, "method": "Mark", "arg": "a1"}, {"time": 0.25, "method": "SetState", "arg": 1},
          {"time": 0.5, "method": "Mark", "arg": "a2"}]},
      {"name": "b", "state": 1, "length": 1, "events": [{"time": 0, "method": "Mark", "arg": "b0"}]}]})");
  te->frame(1.0f);
  EXPECT_EQ(takeHeard(), (Heard{"Duck: Mark a1"}));
  // The new clip begins with the next frame, and the time left over from the frame that switched
  // is not used for it.
  te->frame(0.1f);
  EXPECT_EQ(takeHeard(), (Heard{"Duck: Mark b0"}));
}

// The frame of one second passes both events. The first hides the object, destroys it or replaces
// the scene, and the animator must notice this before going on to "Ping" at 0.5.
TEST_F(AnimatorPlayback, EventsThatHideOrDestroyTheObjectEndTheFrameForIt) {
  struct Case {
    const char* method;
    Heard heard;
  } cases[] = {{"Hide", {"Duck: Hide"}}, {"Vanish", {"Duck: Vanish"}}, {"Leave", {"Duck: Leave"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    TestEngine engine(animationServices());
    Object& o = engine->createObject("Duck");
    // Held by the test, since in two of the rows the component that writes to it is gone after the
    // first frame.
    auto log = std::make_shared<Heard>();
    o.addComponent<EventLog>().heard = log;
    o.addComponent<Animator>().controller = parse(std::string(R"({"clips": [{"name": "a", "state": 0, "length": 1,
        "tracks": [{"property": "localPosition", "keys": [[0, [0, 0]], [1, [0, 4]]]}],
        "events": [{"time": 0.25, "method": ")") + c.method + R"("}, {"time": 0.5, "method": "Ping"}]}]})");
    engine->frame(1.0f);
    // A second frame shows that nothing is made up for later.
    engine->frame(1.0f);
    EXPECT_EQ(*log, c.heard);
  }
}

// Both animators are due in the same frame. The first one's event loads an empty scene and
// destroys the second before its turn, so the engine must not go on to call it.
TEST_F(AnimatorPlayback, AnimatorsLaterInTheSceneAreSkippedOnceAnEventRemovesThem) {
  makeDuck(R"({"clips": [{"name": "a", "state": 0, "length": 1,
      "events": [{"time": 0, "method": "DropOther"}]}]})", "First");
  makeDuck(R"({"clips": [{"name": "a", "state": 0, "length": 1,
      "events": [{"time": 0, "method": "Ping"}]}]})", "Second");
  te->frame(0.25f);
  EXPECT_EQ(takeHeard(), (Heard{"First: DropOther"}));
  EXPECT_TRUE(te->roots().empty());
}

TEST_F(AnimatorPlayback, ActiveTrackOnItsOwnObjectSwitchesItOff) {
  Animator& a = makeDuck(R"({"clips": [{"name": "a", "state": 0, "length": 1,
      "tracks": [{"property": "active", "keys": [[0, true], [0.5, false]]}],
      "events": [{"time": 0.5, "method": "Ping"}]}]})");
  // The clip reaches 0.75, past the key that turns the object off. Tracks are written first, so
  // the object is already inactive when the event at 0.5 would be due.
  te->frame(0.75f);
  EXPECT_FALSE(a.object().activeSelf());
  EXPECT_TRUE(heard->empty());  // the object went off before its events
}

// One track names a child that does not exist, and the other finds its child but no SpriteRenderer
// there. The third track must still play.
TEST_F(AnimatorPlayback, MissingTargetsAreLoggedOnceAndSkipped) {
  Animator& a = makeDuck(R"({"clips": [{"name": "a", "state": 0, "length": 1, "loop": true,
      "tracks": [{"path": "Tail", "property": "localScale", "keys": [[0, [2, 2]]]},
                 {"path": "Eyes", "property": "alpha", "keys": [[0, 0.5]]},
                 {"property": "localRotation", "keys": [[0, 0], [1, 360]]}]}]})");
  // Eight frames in two passes of the loop meet the missing targets again and again, yet the log
  // below holds one line per track.
  frames(8, 0.25f);
  EXPECT_FLOAT_EQ(a.object().localRotation(), 0);  // 2 s: wrapped onto 0
  te->frame(0.25f);
  // A quarter of a full turn of 360 degrees.
  EXPECT_FLOAT_EQ(a.object().localRotation(), 90);
  EXPECT_EQ(te->journal().log,
            (std::vector<std::string>{"Animator on \"Duck\": localScale of \"Tail\": no child \"Tail\"",
                                      "Animator on \"Duck\": alpha of \"Eyes\": no SpriteRenderer"}));
}

// Scene data reaches a component through registered names, so the fields and the method must be
// found there. A clone takes over those fields but not the state or the time at which the original
// was playing.
TEST_F(AnimatorPlayback, RegisteredForSceneDataAndClonedFresh) {
  const ClassInfo* info = te->registry().find("Animator");
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->findField("controller"));
  EXPECT_TRUE(info->findField("speed"));
  EXPECT_TRUE(info->findMethod("SetState"));

  Animator& a = makeDuck(kDuck);
  a.speed = 2;
  a.setInteger("state", 1);
  te->frame(0.25f);
  Object& copy = te->instantiate(a.object());
  Animator& b = *copy.getComponent<Animator>();
  // Both animators point at the same controller, which is shared and not copied.
  EXPECT_EQ(b.controller, a.controller);
  EXPECT_EQ(b.speed, 2);
  EXPECT_EQ(b.getInteger("state"), 0);  // the copy plays from the default state
  te->frame(0.125f);
  EXPECT_EQ(b.currentClip()->name, "idle");
  // The copy has had one frame of 0.125 s, and its copied speed of 2 makes that 0.25 s of clip
  // time.
  EXPECT_FLOAT_EQ(b.clipTime(), 0.25f);
}

}  // namespace
}  // namespace pimble::testing
