// Creams in their two movements: blobs shown under the jar until every one is at full opacity,
// the wiping component enabled at the hand-over, the shown blobs wiped away, and the rinsing
// tool offered with the cream's own follow-up tool to hand over to.
#include <gtest/gtest.h>

#include "care_scene.h"
#include "cleaning/clear_kemduong.h"
#include "cleaning/clear_kemduongthe.h"
#include "cleaning/clear_water.h"
#include "cleaning/show_kem.h"
#include "cleaning/show_kemduongda.h"

namespace pimble::testing {
namespace {

// A jar, a wiping tool and a rinsing tool in their homes, with blobs on the face: numbered,
// invisible, each with a hint over it. The jar and the wiping tool touch every blob while they
// stand at the origin; the rinsing tool wipes drops named "Drop" and hands over to NextItem.
struct CreamScene : CareScene {
  std::vector<Object*> blobs;
  std::vector<Handle<Object>> hints;
  Object* jar = nullptr;
  Object* wiper = nullptr;
  Object* rinser = nullptr;
  Object* later = nullptr;    // the tool the cream says comes after the rinse
  Object* planned = nullptr;  // the rinse's next tool in the scene data
  Object* water = nullptr;
  std::unique_ptr<Object> stars = draft("Stars");

  CreamScene(const std::string& prefix, int count) {
    for (int k = 1; k <= count; ++k) {
      Object& blob = mark(prefix + std::to_string(k), {0.1f * k, 0}, 0);
      blobs.push_back(&blob);
      Object& hint = plain("Hint" + std::to_string(k), {0.1f * k, 0.3f});
      hints.push_back(&hint);
    }
    later = &adopt(toolDraft("Later", {2, -4, 0}));
    planned = &adopt(toolDraft("Planned", {-2, -4, 0}));
    water = &plain("WaterEffect");
    water->setActive(false);
    auto rinse = toolDraft("Rinser", {1, -3, 0});
    auto& clear = rinse->addComponent<ClearWater>();
    clear.nameTarget = "Drop";
    clear.NextItem = planned->getComponent<ActiveToPlay>();
    rinser = &adopt(std::move(rinse));
    clear.Parent = rinser->getComponent<DrapItem>();
  }

  template <class Show>
  Show& makeJar() {
    auto o = toolDraft("Jar", {-2, -3, 0});
    auto& show = o->addComponent<Show>();
    show.Help = hints;
    show.eff = stars.get();
    jar = &adopt(std::move(o));
    jar->setLocalPosition({});  // on the face, home at (-2, -3)
    show.drap = jar->getComponent<DrapItem>();
    show.TransformEff = &plain("EffectSpot", {0, 1, 0});
    jar->getComponent<Collider2D>()->setEnabled(true);
    return show;
  }

  template <class Wipe>
  Wipe& makeWiper() {
    auto o = toolDraft("Wiper", {2, -3, 0});
    auto& wipe = o->addComponent<Wipe>();
    wipe.setEnabled(false);
    wipe.Activelater = later->getComponent<ActiveToPlay>();
    wipe.Gr_watereff = water;
    wipe.NextItem = rinser;
    wiper = &adopt(std::move(o));
    wiper->setLocalPosition({-3, 3, 0});  // away from the blobs until the test moves it there
    wipe.drap = wiper->getComponent<DrapItem>();
    return wipe;
  }

  // Fills every blob under the jar (the jar then stands back home).
  void showAll() {
    steps(45);
    frame();
  }
  void wipeWith(Object& tool) {
    tool.setLocalPosition({});
    steps(60);
    frame();
  }
};

TEST(ShowKem, BlobsShowOnlyWhileTouchedAndTheStepWaitsForTheFourth) {
  CreamScene s("Kemduongmat", 4);
  Object& away = *s.blobs[3];
  away.setLocalPosition({2, 2, 0});
  ShowKem& show = s.makeJar<ShowKem>();
  auto& wipe = s.makeWiper<ClearKemduong>();
  show.NextItem = s.wiper;
  show.ClearKemduongDa = &wipe;

  s.step();  // the contact begins
  s.steps(41);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s.blobs[k]->name(), "Kemduongmat") << "renamed once fully shown";
    EXPECT_EQ(s.blobs[k]->tag(), "Kemduongmat");
    EXPECT_FLOAT_EQ(CareScene::alpha(*s.blobs[k]), 1.025f);
    EXPECT_TRUE(s.hints[k] == nullptr || s.hints[k]->destroyPending()) << "its hint went";
  }
  s.steps(10);
  EXPECT_FLOAT_EQ(CareScene::alpha(*s.blobs[0]), 1.025f) << "a shown blob is no longer raised";
  EXPECT_EQ(CareScene::alpha(away), 0.f) << "an untouched blob stays invisible";

  // Three full and the fourth just short of full: the jar stays in play.
  s.jar->setLocalPosition({2, 2, 0});
  s.step();
  s.steps(39);
  EXPECT_NEAR(CareScene::alpha(away), 0.975f, 1e-5);
  s.jar->setLocalPosition({-3, 3, 0});
  s.run(1);
  EXPECT_TRUE(usable(*s.jar));
  EXPECT_TRUE(s.sounds().empty());

  s.jar->setLocalPosition({2, 2, 0});
  s.step();
  s.step();
  EXPECT_LT(CareScene::alpha(away), 1.f) << "40 steps of 0.025 fall a hair short in single precision";
  EXPECT_EQ(away.tag(), "");
  s.step();
  s.frame();
  EXPECT_EQ(away.tag(), "Kemduongmat");
  EXPECT_FALSE(usable(*s.jar)) << "parked";
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"BGScreen:sounds/cheer_1.wav"});
  EXPECT_EQ(s.clonesAt("Stars", {0, 1}), 1);

  // The wiping component is enabled at the hand-over, 1.1 s later, and not before.
  s.run(1.05);
  EXPECT_FALSE(wipe.enabled());
  EXPECT_FALSE(usable(*s.wiper));
  s.run(0.1);
  EXPECT_TRUE(wipe.enabled());
  EXPECT_TRUE(usable(*s.wiper));
}

TEST(ShowKem, AnExtraTaggedObjectKeepsTheStepOpen) {
  CreamScene s("Kemduongmat", 4);
  s.plain("Stray").setTag("Kemduongmat");
  ShowKem& show = s.makeJar<ShowKem>();
  show.NextItem = s.wiper;
  s.showAll();
  s.run(1);
  EXPECT_TRUE(usable(*s.jar));
}

TEST(ClearKemduong, WipesOnlyShownBlobsThenHandsTheRinseItsNextTool) {
  CreamScene s("Kemduongmat", 4);
  Object& notShown = s.mark("Kemduongmat5", {0, 0.2f}, 1);  // not one of the cream's blobs
  ShowKem& show = s.makeJar<ShowKem>();
  auto& wipe = s.makeWiper<ClearKemduong>();
  show.NextItem = s.wiper;
  show.ClearKemduongDa = &wipe;
  wipe.eff = s.stars.get();
  wipe.TransformEff = &s.plain("WipeEffectSpot", {0, 2, 0});
  s.showAll();
  s.run(1.2);
  ASSERT_TRUE(usable(*s.wiper));

  s.wiper->setLocalPosition({});
  s.step();
  s.steps(51);
  EXPECT_FALSE(s.blobs[0]->destroyPending()) << "shown at 1.025, the blob needs 52 steps";
  s.step();
  for (Object* blob : s.blobs) EXPECT_TRUE(blob->destroyPending());
  EXPECT_EQ(CareScene::alpha(notShown), 1.f);

  s.frame();  // the blobs go at the end of the frame; the next frame completes
  s.frame();
  EXPECT_FALSE(usable(*s.wiper));
  EXPECT_TRUE(s.water->activeSelf());
  EXPECT_EQ(s.clonesAt("Stars", {0, 2}), 1);
  EXPECT_EQ(s.sounds().size(), 2u) << "a cheer for each movement";
  EXPECT_FALSE(usable(*s.rinser));
  s.run(1.15);
  ASSERT_TRUE(usable(*s.rinser));
  EXPECT_EQ(s.rinser->getComponent<ClearWater>()->NextItem.get(), s.later->getComponent<ActiveToPlay>());

  // The rinse that follows hands over to the cream's tool, not to the one in its scene data.
  s.mark("Drop", {0, 0});
  s.wiper->setLocalPosition({3, 3, 0});
  s.rinser->setLocalPosition({});
  s.steps(40);
  s.run(1.3);
  EXPECT_TRUE(usable(*s.later));
  EXPECT_FALSE(usable(*s.planned));
}

TEST(ClearKemduong, ADisabledWiperNeverCompletes) {
  CreamScene s("Kemduongmat", 0);
  Object& shown = s.mark("Kemduongmat", {}, 0.1f);
  shown.setTag("Kemduongmat");
  auto& wipe = s.makeWiper<ClearKemduong>();
  s.wiper->getComponent<Collider2D>()->setEnabled(true);
  s.wipeWith(*s.wiper);
  s.run(2);
  EXPECT_TRUE(usable(*s.wiper));
  EXPECT_FALSE(s.water->activeSelf());
  wipe.setEnabled(true);
  s.frame();
  EXPECT_FALSE(usable(*s.wiper)) << "the touch counted; enabled, it completes";
  EXPECT_TRUE(s.water->activeSelf());
}

TEST(CreamSteps, APauseFreezesCompletionAndHandOver) {
  CreamScene s("Kemduongmat", 4);
  ShowKem& show = s.makeJar<ShowKem>();
  auto& wipe = s.makeWiper<ClearKemduong>();
  show.NextItem = s.wiper;
  show.ClearKemduongDa = &wipe;
  s.steps(45);
  s.pause();
  s.run(3);
  EXPECT_TRUE(usable(*s.jar)) << "no completion while paused";
  s.resume();
  s.frame();
  EXPECT_FALSE(usable(*s.jar));
  s.run(0.5);
  s.pause();
  s.run(3);
  EXPECT_FALSE(wipe.enabled()) << "the hand-over waits on game time";
  s.resume();
  s.run(0.65);
  EXPECT_TRUE(wipe.enabled());
}

TEST(showKemduongda, ShownBlobsHandTheirHintsToTheWiperWhichRemovesThemWithTheBlobs) {
  CreamScene s("Kemduongthe", 3);
  Object& rinseHint = s.plain("RinseHint");
  s.rinser->getComponent<DrapItem>()->Help2 = {&rinseHint};
  auto& show = s.makeJar<showKemduongda>();
  auto& wipe = s.makeWiper<ClearKemduongthe>();
  wipe.Help = s.hints;
  show.NextItem = s.wiper->getComponent<ActiveToPlay>();
  show.ClearKemduongthe = &wipe;
  DrapItem& wiperDrap = *s.wiper->getComponent<DrapItem>();
  wiperDrap.Help2 = {};

  s.showAll();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s.blobs[k]->name(), "Kemduongthe" + std::to_string(k + 1)) << "keeps its numbered name";
    EXPECT_EQ(s.blobs[k]->tag(), "Kemduongthe");
    EXPECT_FALSE(s.hints[k]->activeSelf());
  }
  ASSERT_EQ(wiperDrap.Help2.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(wiperDrap.Help2[k].get(), s.hints[k].get());
  EXPECT_FALSE(usable(*s.jar));
  EXPECT_FALSE(wipe.enabled());
  s.run(1.15);
  ASSERT_TRUE(wipe.enabled());
  ASSERT_TRUE(usable(*s.wiper));

  // Held, the wiper shows every blob's hint.
  s.wiper->setLocalPosition({2, -3, 0});
  s.down({2, -3});
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(s.hints[k]->activeSelf());
  s.move({0.2f, 0});
  s.steps(80);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(s.blobs[k]->destroyPending());
    EXPECT_TRUE(s.hints[k] == nullptr || s.hints[k]->destroyPending()) << "the hint goes with its blob";
  }
  s.frame();
  s.frame();
  EXPECT_FALSE(usable(*s.wiper));
  EXPECT_TRUE(s.water->activeSelf());
  EXPECT_EQ(s.rinser->getComponent<DrapItem>()->Help2[0].get(), &rinseHint) << "until the hand-over";
  s.run(1.15);
  EXPECT_EQ(s.rinser->getComponent<DrapItem>()->Help2[0].get(), nullptr);
  EXPECT_TRUE(usable(*s.rinser));
  EXPECT_EQ(s.rinser->getComponent<ClearWater>()->NextItem.get(), s.later->getComponent<ActiveToPlay>());
}

}  // namespace
}  // namespace pimble::testing
