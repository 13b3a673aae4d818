// The mask step on its tool: the thresholds, painting under the held tool and only then testing,
// one end per task, what each end does, the sounds, the pause and a disabled step.
#include <gtest/gtest.h>

#include <string>

#include "audio/sound.h"
#include "flow/stored_progress.h"
#include "paint_scene.h"
#include "painting/clear_matla.h"

namespace pimble::testing {
namespace {

// Far enough from the mask that holding the tool here paints nothing. The threshold cases rely on
// this, as a single stamp would change the coverage they set.
constexpr Vec2 kHome{-2, -3};

// A 100 × 10 mask (1000 visible pixels) at the origin, a mask tool at home far from it whose
// tip is the brush, the next tool, the groups a wipe switches and the music object's click.
struct MaskStep : PaintScene {
  std::shared_ptr<Texture> picture = filled(100, 10, kGrey);
  // Kept as a draft outside the scene, so any "Sparkles" found among the engine's objects is a
  // clone made by an end.
  std::unique_ptr<Object> sparkles = draft("Sparkles");
  Paint* paint = nullptr;
  Object* tool = nullptr;
  ClearMatla* step = nullptr;
  Object* nextTool = nullptr;
  Object* water = nullptr;
  Object* wet = nullptr;
  Object* currentGroup = nullptr;
  Object* nextGroup = nullptr;
  Object* dirt = nullptr;

  MaskStep(ClearMatla::PaintType type, const std::function<void(ClearMatla&)>& setUp = {}) {
    // A mask to be painted on starts cleared, at 0 % visible; one to be wiped off starts fully
    // visible. Coverage always means the visible share.
    paint = &surface(picture, [&](Paint& p) { p.ClearAwake = type == ClearMatla::PaintType::Draw; });
    auto music = draft("BG");
    auto& click = music->addComponent<AudioSource>();
    click.clip = clip("sounds/click.wav", 0.2f);
    auto& sound = music->addComponent<Sound>();
    sound.audioClick = &click;
    sound.setEnabled(false);  // its start-up timer would leave for "Home"
    adopt(std::move(music));
    water = &plain("Water");
    water->setActive(false);
    wet = &plain("Wet");
    wet->setActive(false);
    currentGroup = &plain("Masks");
    nextGroup = &plain("Brows");
    nextGroup->setActive(false);
    dirt = &plain("Dirt");
    nextTool = &adopt(toolDraft("NextTool", {2, -3, 0}));

    auto o = toolDraft("MaskTool", {kHome.x, kHome.y, 0});
    Object& tip = o->addChild("Tip");
    step = &o->addComponent<ClearMatla>();
    step->MyPaint = paint;
    step->PositionBegin = &tip;
    step->Next = nextTool->getComponent<ActiveToPlay>();
    step->ParticlesFinish = sparkles.get();
    // Box and brush are both larger than the 100-pixel mask, so one stamp at its centre finishes
    // the task. Tests that need a half-done mask make them smaller in setUp.
    step->RectPaint = 300;
    step->R = 200;
    step->myType = type;
    step->TargetTexture = filled(100, 10, kGreen);
    step->effWater = water;
    step->Gr_water = wet;
    step->CurrentGR = currentGroup;
    step->NextGr = nextGroup;
    step->VetBanFace = dirt;
    step->audioeff = clip("sounds/squeak.wav", 5);
    step->IsLoopSound = true;
    // Runs after the defaults and before the tool joins the scene, so a test's changes are in
    // place when the step starts.
    if (setUp) setUp(*step);
    tool = &adopt(std::move(o));
    // No earlier step hands over to this tool, so it is made usable here. The next tool stays
    // unusable until this step ends.
    tool->getComponent<Collider2D>()->setEnabled(true);
  }

  void hold() { down(kHome); }
  // Visible pixels set directly, as if painted: the first `n` pixels grey, the rest cleared.
  void leaveVisible(int n) {
    std::vector<Rgba> pixels(1000, kGrey);
    for (int k = n; k < 1000; ++k) pixels[k].a = 0;
    picture->setPixels(std::move(pixels));
    picture->apply();
  }
  // Each end leaves one clone under the draft's name, so this is the number of times the step has
  // ended.
  int countClones() const {
    int n = 0;
    for (Object* o : t.engine->allObjects()) n += o->name() == "Sparkles";
    return n;
  }
  bool toolSounding() const { return tool->getComponent<AudioSource>()->isPlaying(); }
};

TEST(ClearMatla, EndsAtNinetyNinePercentOnOrTwoPercentLeft) {
  struct Case {
    ClearMatla::PaintType type;
    int visible;  // of 1000
    bool ends;
  };
  // Each limit comes with its nearest miss, one pixel or 0.1 % away: 99 % still ends a painted
  // mask and 98.9 % doesn't, 2 % left ends a wiped one and 2.1 % doesn't.
  const Case cases[] = {
      {ClearMatla::PaintType::Draw, 990, true},
      {ClearMatla::PaintType::Draw, 989, false},
      {ClearMatla::PaintType::Clear, 20, true},
      {ClearMatla::PaintType::Clear, 21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.type) << " with " << c.visible << " visible");
    MaskStep s(c.type);
    // Lets the scene start up before the pixels are set by hand.
    s.frame();
    s.leaveVisible(c.visible);
    s.hold();
    s.run(0.1);
    EXPECT_EQ(s.countClones() == 1, c.ends);
    EXPECT_EQ(usable(*s.tool), !c.ends);
    EXPECT_EQ(s.step->working(), !c.ends);
    if (!c.ends) continue;
    const bool draw = c.type == ClearMatla::PaintType::Draw;
    EXPECT_EQ(s.paint->CheckPixel(), draw ? 100 : 0) << "the rest comes on or goes at once";
    if (draw) {
      // This pixel was among the ten cleared by leaveVisible(990). Green shows that it was filled
      // from TargetTexture, not brought back in the grey of the old picture.
      EXPECT_EQ(s.picture->getPixel(99, 9), kGreen) << "the last pixel from the mask picture";
    }
  }
}

TEST(ClearMatla, PaintsUnderTheHeldToolAndTestsOnlyWhileHeldAndEndsOnce) {
  MaskStep s(ClearMatla::PaintType::Draw, [](ClearMatla& m) {
    // Small enough that work in one spot leaves the mask unfinished, between 5 % and 99 %.
    m.RectPaint = 20;
    m.R = 10;
  });
  s.run(0.1);
  ASSERT_EQ(s.paint->CheckPixel(), 0);
  s.hold();
  s.move({-0.3f, 0});
  s.run(0.1);
  const float partly = s.paint->CheckPixel();
  EXPECT_GT(partly, 5);
  EXPECT_LT(partly, 99);
  // The mask is one unit wide for 100 pixels and centred on the origin, so x -0.3 falls on pixel
  // (-0.3 + 0.5) × 100 = 20, and y 0 on row 5.
  EXPECT_EQ(s.picture->getPixel(20, 5), kGreen) << "under the tip";
  s.up({-0.3f, 0});
  EXPECT_EQ(s.paint->myType, PaintType::Default);
  // The log holds text, so the number is parsed back and compared with a small tolerance for
  // rounding.
  EXPECT_NEAR(std::stof(s.t->journal().log.back()), partly, 0.01) << "the coverage at the release, logged";

  // Finished behind the step's back while nobody holds the tool: nothing ends.
  s.picture->setPixels(filled(100, 10, kGreen)->pixels());
  s.picture->apply();
  // Longer than the 1.1 s a delayed handover takes, so a late one would be caught too.
  s.run(1.2);
  EXPECT_EQ(s.countClones(), 0);
  EXPECT_FALSE(usable(*s.nextTool));

  // The next press ends it, once, however long the tool is held afterwards.
  s.hold();
  s.run(1.5);
  EXPECT_EQ(s.countClones(), 1);
  EXPECT_EQ(s.soundCount("BGScreen:sounds/cheer_1.wav"), 1u);
  EXPECT_TRUE(usable(*s.nextTool));
  EXPECT_FALSE(usable(*s.tool));
  EXPECT_FALSE(s.t->find("Dirt")) << "a painted mask takes what it covers away";
}

TEST(ClearMatla, EachTaskEndsItsOwnWay) {
  // nextAtOnce is checked in the frame of the end and nextLater 1.2 s after it. The first case
  // sets finishGr on a painted mask and still expects no switch, so the flag matters only for
  // wiping.
  struct Case {
    const char* what;
    ClearMatla::PaintType type;
    bool finishGr;
    bool nextAtOnce, nextLater, groupsSwitch;
  };
  const Case cases[] = {
      {"a mask painted on hands over at once", ClearMatla::PaintType::Draw, true, true, true, false},
      {"a mask wiped off hands over 1.1 s later", ClearMatla::PaintType::Clear, false, false, true, false},
      {"a mask wiped off in a group switches groups", ClearMatla::PaintType::Clear, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A box that misses the mask's first and last columns: 2 % is left for the end to take.
    MaskStep s(c.type, [&](ClearMatla& m) {
      m.FinishGr = c.finishGr;
      if (c.type == ClearMatla::PaintType::Clear) m.RectPaint = 98;
    });
    const bool clear = c.type == ClearMatla::PaintType::Clear;
    s.hold();
    // The press alone starts water and sound, before the tool gets anywhere near the mask.
    EXPECT_EQ(s.water->activeSelf(), true);
    EXPECT_TRUE(s.toolSounding());
    s.move({0, 0});
    // One frame is enough for both the stamp and the test that follows it.
    s.frame();
    ASSERT_EQ(s.countClones(), 1);
    EXPECT_EQ(usable(*s.nextTool), c.nextAtOnce);
    if (clear) {
      EXPECT_EQ(s.paint->CheckPixel(), 0) << "the last 2 % goes at once";
      EXPECT_FALSE(s.water->activeSelf());
      EXPECT_TRUE(s.wet->activeSelf());
      EXPECT_FALSE(s.toolSounding());
    } else {
      EXPECT_GE(s.paint->CheckPixel(), 99);
    }
    EXPECT_EQ(s.t->find("Dirt") != nullptr, clear);
    // Stops just short of the 1.1 s delay, when the old group must still be up. The next 0.2 s
    // pass it, and only then may the groups or the tool change.
    s.run(1.0);
    EXPECT_TRUE(s.t->find("Masks"));
    s.run(0.2);
    EXPECT_EQ(usable(*s.nextTool), c.nextLater);
    EXPECT_EQ(s.t->find("Masks") == nullptr, c.groupsSwitch);
    EXPECT_EQ(s.nextGroup->activeSelf(), c.groupsSwitch);
  }
}

TEST(ClearMatla, SoundsOnlyWithSoundOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "sound on" : "sound off");
    MaskStep s(ClearMatla::PaintType::Clear);
    // The stored value is inverted: 0 means sound on and 1 means sound off. It is set before the
    // press because that is when both sounds start.
    s.t->prefs().setInt(progress::kIsSound, on ? 0 : 1);
    s.hold();
    EXPECT_EQ(s.soundCount("BG:sounds/click.wav"), on ? 1u : 0u);
    EXPECT_EQ(s.soundCount("MaskTool:sounds/squeak.wav"), on ? 1u : 0u);
  }
}

TEST(ClearMatla, APauseWhileHeldStopsPaintingAndTestingAndTheReleaseStillStops) {
  MaskStep s(ClearMatla::PaintType::Clear, [](ClearMatla& m) {
    m.RectPaint = 20;
    m.R = 10;
  });
  s.hold();
  s.move({-0.3f, 0});
  s.frame();
  const float wiped = s.paint->CheckPixel();
  ASSERT_LT(wiped, 100);
  s.pause();
  // Puts the tip at pixel 80, over a part not yet wiped, where any stamp would lower the coverage.
  // The position is set directly, without a pointer move.
  s.tool->setPosition({0.3f, 0, 0});
  s.run(0.3);
  EXPECT_EQ(s.paint->CheckPixel(), wiped) << "no stamps while paused";
  // An empty mask is well below the 2 % limit, so a single end test during the pause would make a
  // clone.
  s.leaveVisible(0);
  s.run(0.3);
  EXPECT_EQ(s.countClones(), 0) << "no end test while paused";
  ASSERT_TRUE(s.toolSounding());
  // The release is handled even while paused; otherwise the sound would play on and the paint
  // would stay in its wiping mode after the tool is let go.
  s.up({0, 0});
  EXPECT_FALSE(s.toolSounding());
  EXPECT_EQ(s.paint->myType, PaintType::Default);
  s.resume();
  // The mask is still empty after the pause, yet nothing ends, because the test needs the tool to
  // be held.
  s.run(0.3);
  EXPECT_EQ(s.countClones(), 0) << "let go before the end";
}

TEST(ClearMatla, ADisabledStepOnlyClicksAndStopsItsSound) {
  MaskStep s(ClearMatla::PaintType::Clear);
  s.step->setEnabled(false);
  s.hold();
  EXPECT_EQ(s.soundCount("BG:sounds/click.wav"), 1u);
  EXPECT_EQ(s.paint->myType, PaintType::Default);
  EXPECT_FALSE(s.step->working());
  // The disabled step started no sound of its own, so another clip is played by hand. The release
  // stops whatever the tool's source is playing.
  s.tool->getComponent<AudioSource>()->clip = clip("sounds/other.wav");
  s.tool->getComponent<AudioSource>()->play();
  s.up(kHome);
  EXPECT_FALSE(s.toolSounding());
}

}  // namespace
}  // namespace pimble::testing
