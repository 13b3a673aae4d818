// The scene tree's lifecycle calls, lookups, removal at the end of the frame and cloning.
#include <gtest/gtest.h>

#include "engine/scene/scene_source.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

using Calls = std::vector<std::string>;

TEST(SceneTree, CreationCallsThenStartBeforeFirstUpdate) {
  TestEngine t;
  Object& a = t->createObject("a");
  a.addComponent<Probe>();
  // Both calls come from within addComponent. Start waits for the first frame, where it runs just
  // before the update.
  EXPECT_EQ(t.calls, (Calls{"a.awake", "a.enable"}));
  t->frame(0.016f);
  t->frame(0.016f);
  EXPECT_EQ(t.calls, (Calls{"a.awake", "a.enable", "a.start", "a.update", "a.update"}));
}

TEST(SceneTree, InactiveObjectIsCreatedWhenItFirstBecomesActive) {
  TestEngine t;
  Object& parent = t->createObject("parent");
  Object& child = parent.addChild("child");
  // The child is switched off before it gets its Probe, so that adding the component causes no
  // calls.
  child.setActive(false);
  child.addComponent<Probe>();
  t->frame(0.016f);
  EXPECT_TRUE(t.calls.empty());
  child.setActive(true);
  t->frame(0.016f);
  // Switching off and on again repeats only disable and enable; awake and start happen once in a
  // component's life.
  child.setActive(false);
  child.setActive(true);
  EXPECT_EQ(t.calls, (Calls{"child.awake", "child.enable", "child.start", "child.update", "child.disable",
                            "child.enable"}));
}

TEST(SceneTree, ParentActivityGovernsChildren) {
  TestEngine t;
  Object& parent = t->createObject("parent");
  Object& child = parent.addChild("child");
  child.addComponent<Probe>();
  t.clearCalls();
  parent.setActive(false);
  // The child's own flag is untouched by the parent. Only the combined state changes, and that is
  // what sends disable.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(t.calls, (Calls{"child.disable"}));
  t->frame(0.016f);
  EXPECT_EQ(t.callsWith("update").size(), 0u);
}

TEST(SceneTree, DisabledComponentGetsNoUpdateButStaysFound) {
  TestEngine t;
  Object& a = t->createObject("a");
  Probe& p = a.addComponent<Probe>();
  // Disabled before its first frame, the component has not had its start yet. It comes in the
  // first frame after enabling, so two frames give one start and one update.
  p.setEnabled(false);
  t->frame(0.016f);
  EXPECT_EQ(t.calls, (Calls{"a.awake", "a.enable", "a.disable"}));
  EXPECT_EQ(a.getComponent<Probe>(), &p);
  p.setEnabled(true);
  t->frame(0.016f);
  EXPECT_EQ(t.callsWith("start").size(), 1u);
  EXPECT_EQ(t.callsWith("update").size(), 1u);
}

TEST(SceneTree, RemovalHappensAtTheEndOfTheFrame) {
  TestEngine t;
  Object& a = t->createObject("a");
  // Only the kid carries a Probe, so the single destroy call below shows that removing a parent
  // takes its children along.
  a.addChild("kid").addComponent<Probe>();
  Handle<Object> handle(&a);
  Handle<Object> kid(a.child(0));
  t->destroy(&a);
  EXPECT_EQ(t->find("a"), &a) << "still present until the frame ends";
  t->frame(0.016f);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(kid);
  EXPECT_EQ(t->find("a"), nullptr);
  EXPECT_EQ(t.callsWith("destroy"), (Calls{"kid.destroy"}));
}

TEST(SceneTree, DestroyedComponentLeavesItsObject) {
  TestEngine t;
  Object& a = t->createObject("a");
  Probe& p = a.addComponent<Probe>();
  Handle<Probe> h(&p);
  // This removes the component alone. The name in a.destroy is that of its object, which stays in
  // the scene.
  t->destroy(&p);
  t->frame(0.016f);
  EXPECT_FALSE(h);
  EXPECT_EQ(a.getComponent<Probe>(), nullptr);
  EXPECT_EQ(t.callsWith("destroy"), (Calls{"a.destroy"}));
}

TEST(SceneTree, LookupsSkipInactiveObjects) {
  TestEngine t;
  Object& on = t->createObject("twin");
  on.setTag("mark");
  Object& off = t->createObject("twin");
  off.setTag("mark");
  off.setActive(false);
  Object& hiddenParent = t->createObject("box");
  // The child is active itself but its parent is not, so both the search by name and the one by
  // tag must pass over it.
  hiddenParent.addChild("inside").setTag("mark");
  hiddenParent.setActive(false);

  EXPECT_EQ(t->find("twin"), &on);
  EXPECT_EQ(t->find("inside"), nullptr);
  EXPECT_EQ(t->findWithTag("mark"), &on);
  EXPECT_EQ(t->findAllWithTag("mark"), (std::vector<Object*>{&on}));
  on.setActive(false);
  EXPECT_EQ(t->find("twin"), nullptr);
  EXPECT_EQ(t->findWithTag("mark"), nullptr);
  off.setActive(true);
  EXPECT_EQ(t->find("twin"), &off);
}

TEST(SceneTree, WorldPlacementComposesParents) {
  TestEngine t;
  Object& parent = t->createObject("p");
  parent.setLocalPosition({1, 2, 0});
  parent.setLocalRotation(90);
  parent.setLocalScale({2, 2, 1});
  Object& child = parent.addChild("c");
  child.setLocalPosition({1, 0, -1});
  // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), turns to (0, 2) and
  // moves to (1, 4).
  const Vec3 w = child.position();
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 4, 1e-5);
  EXPECT_NEAR(w.z, -1, 1e-5);
  // setPosition takes a world position and has to undo the parent's placement to find the local
  // one.
  child.setPosition({0, 0, 0});
  EXPECT_NEAR(child.position().x, 0, 1e-5);
  EXPECT_NEAR(child.position().y, 0, 1e-5);
  EXPECT_NEAR(child.lossyScale().x, 2, 1e-6);
  // Leaving the parent keeps the world placement, so the parent's scale of 2 passes into the
  // child's own local scale.
  child.setParent(nullptr);
  EXPECT_NEAR(child.position().x, 0, 1e-5);
  EXPECT_NEAR(child.localScale().x, 2, 1e-6);
}

TEST(SceneTree, CloneRemapsReferencesIntoTheTemplateOnly) {
  TestEngine t;
  Object& outside = t->createObject("outside");
  // A template lives outside the scene: built but never adopted.
  auto tmpl = std::make_unique<Object>(*t, "effect");
  Object& part = tmpl->addChild("part");
  Probe& rootProbe = tmpl->addComponent<Probe>();
  Probe& partProbe = part.addComponent<Probe>();
  // These two references point inside the template and must lead to the matching parts of the
  // clone. The one to outside, set below, has no counterpart there and must stay as it is.
  rootProbe.target = &part;
  rootProbe.partner = &partProbe;
  rootProbe.counter = 7;
  partProbe.target = &outside;
  EXPECT_TRUE(t.calls.empty()) << "templates get no lifecycle calls";

  // Cloning puts the copy into the scene at the given position, so lifecycle calls start here,
  // with the root's before the child's.
  Object& clone = t->instantiate(*tmpl, {3, 4, 0});
  Probe* cloneRoot = clone.getComponent<Probe>();
  Probe* clonePart = clone.child(0)->getComponent<Probe>();
  ASSERT_NE(cloneRoot, nullptr);
  EXPECT_EQ(cloneRoot->target.get(), clone.child(0));
  EXPECT_EQ(cloneRoot->partner.get(), clonePart);
  EXPECT_EQ(clonePart->target.get(), &outside);
  EXPECT_EQ(cloneRoot->counter, 7);
  EXPECT_EQ(clone.position(), (Vec3{3, 4, 0}));
  EXPECT_EQ(t.calls, (Calls{"effect.awake", "effect.enable", "part.awake", "part.enable"}));
}

TEST(SceneTree, HandlesReadAsNoneOnceTheTargetIsGone) {
  TestEngine t;
  Object& a = t->createObject("a");
  Object& b = t->createObject("b");
  Probe& p = a.addComponent<Probe>();
  p.target = &b;
  t->destroy(&b);
  // Destroying only marks the object; handles keep working until the frame ends and then read as
  // null.
  EXPECT_TRUE(p.target);
  t->frame(0.016f);
  EXPECT_FALSE(p.target);
  EXPECT_EQ(p.target.get(), nullptr);
}

// Scenes built in code, for the load and survival tests.
class CodeScenes : public SceneSource {
 public:
  // Broken counts as present although building it fails, which separates a scene that is not found
  // from one that is found but cannot be loaded.
  bool has(const std::string& s) const override { return s == "One" || s == "Two" || s == "Broken"; }
  // Returns an empty string on success and the error text otherwise. The new roots are handed over
  // through the list, which stays untouched on failure.
  std::string build(Engine& e, const std::string& s, std::vector<std::unique_ptr<Object>>& roots) override {
    if (s == "Broken") return "scenes/Broken.json: /Thing: no such class";
    auto root = std::make_unique<Object>(e, s + "Root");
    root->addComponent<Probe>();
    roots.push_back(std::move(root));
    return {};
  }
};

TEST(SceneTree, SceneLoadsAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
  EngineServices s;
  s.scenes = std::make_shared<CodeScenes>();
  TestEngine t(std::move(s));
  t->loadSceneNow("One");
  Object& keeper = t->createObject("BG");
  keeper.addComponent<Probe>();
  t->dontDestroyOnLoad(&keeper);
  t->frame(0.016f);
  // Dropping the earlier calls leaves only those of the frame in which the scenes change.
  t.clearCalls();

  // The load is only requested here; the current scene keeps its name and gets one more update
  // before it is taken down.
  t->loadScene("Two");
  EXPECT_EQ(t->sceneName(), "One");
  t->frame(0.016f);
  EXPECT_EQ(t->sceneName(), "Two");
  EXPECT_EQ(t->find("OneRoot"), nullptr);
  EXPECT_NE(t->find("TwoRoot"), nullptr);
  EXPECT_EQ(t->find("BG"), &keeper);
  EXPECT_EQ(t.callsWith("OneRoot"), (Calls{"OneRoot.update", "OneRoot.disable", "OneRoot.destroy"}));
  // The new scene arrives after this frame's updates, so its start is still to come.
  EXPECT_EQ(t.callsWith("TwoRoot"), (Calls{"TwoRoot.awake", "TwoRoot.enable"}));
  ASSERT_EQ(t->journal().scenes.size(), 2u);
  EXPECT_EQ(t->journal().scenes[1].scene, "Two");
}

// A scene that cannot be loaded is logged; the game then opens the fallback scene, so nothing
// is left waiting on a screen for good (a loading screen that has already left, say).
TEST(SceneTree, ASceneThatCannotLoadOpensTheFallbackOrTheGameStays) {
  struct Case {
    const char* asked;
    const char* fallback;
    const char* endsIn;
    std::vector<std::string> logTail;
  };
  // Without a fallback, or with one that is missing too, the game stays in One. A missing fallback
  // is logged but not replaced by a further attempt, so the search cannot go round in circles.
  const Case cases[] = {
      {"Play9", "", "One", {"scene not found: Play9"}},
      {"Play9", "Two", "Two", {"scene not found: Play9", "opening Two instead of Play9"}},
      {"Broken", "Two", "Two",
       {"scene not loaded: scenes/Broken.json: /Thing: no such class", "opening Two instead of Broken"}},
      {"Play9", "Gone", "One", {"opening Gone instead of Play9", "scene not found: Gone"}},
  };
  for (const Case& c : cases) {
    EngineServices s;
    s.scenes = std::make_shared<CodeScenes>();
    TestEngine t(std::move(s));
    t->setFallbackScene(c.fallback);
    ASSERT_TRUE(t->loadSceneNow("One"));
    t->loadScene(c.asked);
    t->frame(0.016f);
    EXPECT_EQ(t->sceneName(), c.endsIn) << c.asked << " / " << c.fallback;
    EXPECT_NE(t->find(std::string(c.endsIn) + "Root"), nullptr);
    const auto& log = t->journal().log;
    // The log must be at least as long as the expected tail, or the iterator below would point
    // before its beginning. Only the tail is compared, so earlier entries do not matter.
    ASSERT_GE(log.size(), c.logTail.size());
    EXPECT_EQ(std::vector<std::string>(log.end() - long(c.logTail.size()), log.end()), c.logTail);
  }
}

}  // namespace
}  // namespace pimble::testing
