// The napkin: it wipes crumbs only, each on its own, below 0.4 and not at it, and is usable again
// after every wipe, ready for the next meal's crumbs; a wipe while held sends it home at once.
#include <gtest/gtest.h>

#include "care_scene.h"
#include "cleaning/clear_vunbanh.h"

namespace pimble::testing {
namespace {

constexpr Vec3 kNapkinHome{2, -3, 0};
constexpr Vec2 kMouth{0, 1};

struct NapkinScene : CareScene {
  Object* napkin;
  std::unique_ptr<Object> firework = draft("Firework");

  NapkinScene() {
    auto n = toolDraft("Napkin", kNapkinHome, {1.2f, 1.2f});
    n->getComponent<Collider2D>()->setEnabled(true);
    auto& wipe = n->addComponent<ClearVunbanh>();
    wipe.Firework = firework.get();
    wipe.SoundPlay = screenSound;
    wipe.audioClean = clip("sounds/squeak.wav", 0.3f);
    napkin = &adopt(std::move(n));
    frame();
  }
  // The child holds the napkin on the mouth.
  void holdOnMouth() {
    down(kNapkinHome.xy());
    move(kMouth);
  }
};

TEST(ClearVunbanh, ACrumbAtFourTenthsStaysAndGoesBelowIt) {
  NapkinScene s;
  float start = 0.41f;
  while (start - 0.01f > 0.4f) start = std::nextafter(start, 0.f);  // one step lands on 0.4 exactly
  ASSERT_EQ(start - 0.01f, 0.4f);
  Object& crumb = s.mark("Vunthucan", {kMouth.x, kMouth.y, 0}, start);
  s.holdOnMouth();
  s.steps(2);  // the contact begins, then one contact step
  EXPECT_EQ(CareScene::alpha(crumb), 0.4f);
  EXPECT_FALSE(crumb.destroyPending());
  s.step();
  EXPECT_TRUE(crumb.destroyPending());
  EXPECT_EQ(s.clonesAt("Firework", kMouth), 1);
  EXPECT_EQ(s.soundCount("Napkin:sounds/squeak.wav"), 1u);
  EXPECT_EQ(s.soundCount("BGScreen:sounds/cheer_1.wav"), 1u);
}

TEST(ClearVunbanh, OnlyCrumbsAndEachOnlyOnce) {
  NapkinScene s;
  Object& drop = s.mark("WaterDrop", {kMouth.x, kMouth.y, 0});
  Object& crumb = s.mark("Vunthucan", {kMouth.x, kMouth.y, 0}, 0.405f);
  s.holdOnMouth();
  s.steps(6);  // the crumb goes in the first contact step; the others of the frame find it gone
  EXPECT_EQ(CareScene::alpha(drop), 1.f);
  EXPECT_TRUE(crumb.destroyPending());
  EXPECT_EQ(s.clonesAt("Firework", kMouth), 1);
}

TEST(ClearVunbanh, TheNapkinIsUsableAgainAfterEachWipe) {
  NapkinScene s;
  for (int meal = 0; meal < 3; ++meal) {
    SCOPED_TRACE(meal);
    const Handle<Object> crumb = &s.mark("Vunthucan", {kMouth.x, kMouth.y, 0});
    s.holdOnMouth();
    s.run(1.5);  // about 61 contact steps at 50 a second
    EXPECT_FALSE(crumb);
    s.up(s.napkin->position().xy());
    s.run(1.1);
    EXPECT_EQ(s.napkin->position(), kNapkinHome);
    EXPECT_TRUE(usable(*s.napkin));
  }
  EXPECT_EQ(s.clonesAt("Firework", kMouth), 3);
}

TEST(ClearVunbanh, AWipeWhileHeldSendsTheNapkinHomeOnceAndOutOfTheWay) {
  NapkinScene s;
  const Handle<Object> crumb = &s.mark("Vunthucan", {kMouth.x, kMouth.y, 0});
  s.holdOnMouth();
  for (int i = 0; i < 200 && crumb; ++i) s.frame();
  ASSERT_FALSE(crumb);
  // It leaves the finger, untouchable on its way, so a tap under its path is not taken.
  EXPECT_FALSE(usable(*s.napkin));
  s.run(0.5);
  s.up(kMouth);
  EXPECT_GT(s.napkin->position().x, kMouth.x + 1) << "no jump back to the finger";
  s.run(0.6);
  EXPECT_EQ(s.napkin->position(), kNapkinHome);
  EXPECT_TRUE(usable(*s.napkin));
}

}  // namespace
}  // namespace pimble::testing
