// The level map: which buttons each component unlocks, the padlocks of the locked ones, and the
// highlight walk along the unlocked levels that the end of every highlight hands on.
#include <gtest/gtest.h>

#include "flow/check_active.h"
#include "flow/check_unlock.h"
#include "flow/game_engine.h"
#include "flow/level_lock.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"

namespace pimble::testing {
namespace {

using Stored = std::vector<std::pair<std::string, int>>;
// Builds a map of seven buttons that carry one of two unlocking components, and runs the same
// checks on both. Stored "UnlockLevel" values go in first, the buttons are wired under an inactive
// parent, and activating it lets the components decide. An unlocked button gets a live collider
// and this white tint, and its padlock disappears. The highlight then travels through animation
// events: the end of one clip calls the component, which rests its own animator and starts
// another, while a probe records whose turn ended.
constexpr Color kLocked{0.5f, 0.5f, 0.5f, 1};
constexpr Color kUnlocked{1, 1, 1, 1};

// Levels from 1 to `last` without gaps: 2 gives "UnlockLevel1" and "UnlockLevel2", both 1, and 0
// gives an empty store.
Stored levelsUpTo(int last) {
  Stored s;
  for (int level = 1; level <= last; ++level) s.emplace_back("UnlockLevel" + std::to_string(level), 1);
  return s;
}

// State 0 is a one-second highlight whose end calls the turn's end (and Probe.Bump, to record
// whose turn ended); state 1 is the resting look.
std::shared_ptr<AnimatorController> highlight(const std::string& endOfTurn) {
  auto c = std::make_shared<AnimatorController>();
  AnimationClip glow;
  glow.state = 0;
  glow.length = 1;
  glow.events = {{1, "Bump", {}}, {1, endOfTurn, {}}};
  // The resting clip carries no events, so a button at rest neither records a turn nor hands one
  // on, however long it loops.
  AnimationClip rest;
  rest.state = 1;
  rest.length = 1;
  rest.loop = true;
  c->clips = {glow, rest};
  return c;
}

enum class Kind { Unlock, Active };

// Seven buttons set up in their locked look, a padlock on each; only level 1's highlight runs at
// first.
struct LevelMap : GameEngine {
  // The three lists run in parallel, with level N at index N - 1.
  std::vector<Object*> buttons;
  std::vector<Animator*> animators;
  std::vector<LevelLock*> locks;

  LevelMap(Kind kind, const Stored& stored) {
    // Must come before the map is activated, because CheckActive reads its level at creation.
    for (const auto& [key, value] : stored) setPref(key, value);
    const auto controller = highlight(kind == Kind::Unlock ? "NextLevelEff" : "FinishAnimation");
    Object& map = make("Map");
    map.setActive(false);  // every button exists before the first creation call, as in a scene
    for (int level = 1; level <= 7; ++level) {
      Object& b = make(std::string("L") + std::to_string(level), &map);
      b.addComponent<SpriteRenderer>().color = kLocked;
      b.addComponent<BoxCollider2D>().setEnabled(false);
      auto& a = b.addComponent<Animator>();
      a.controller = controller;
      a.setEnabled(level == 1);
      b.addComponent<Probe>();
      b.setLocalPosition({0, static_cast<float>(level), 0});
      Object& lock = make("Lock", &b);
      lock.addComponent<BoxCollider2D>();
      locks.push_back(&lock.addComponent<LevelLock>());
      locks.back()->audioLocked = clip("sounds/locked.wav");
      buttons.push_back(&b);
      animators.push_back(&a);
    }
    // A second pass, because a component points at the animator of the next button, which does not
    // exist yet while the first loop runs. The index wraps: for i = 6, (6 + 1) % 7 is 0, so level
    // 7 hands on to level 1.
    for (int i = 0; i < 7; ++i) {
      Animator* next = animators[(i + 1) % 7];
      if (kind == Kind::Unlock) {
        auto& c = buttons[i]->addComponent<CheckUnlock>();
        c.level = i + 1;
        c.myAni = animators[i];
        c.NextAni = next;
        c.FirstLevel = animators[0];
      } else {
        auto& c = buttons[i]->addComponent<CheckActive>();
        c.level = i + 1;
        c.ani_BT1 = animators[0];
        c.ani_BTNext = next;
      }
    }
    map.setActive(true);
  }
  // Reads the collider on the button itself. The padlock has its own collider on a child object,
  // which does not count here.
  bool pressable(int level) const { return buttons[level - 1]->getComponent<Collider2D>()->enabled(); }
  bool lockShown(int level) const { return locks[level - 1]->object().activeInHierarchy(); }
  Color colour(int level) const { return buttons[level - 1]->getComponent<SpriteRenderer>()->color; }
  // Whose highlight ended, in order.
  std::vector<std::string> turns() const { return t.callsWith(".Bump"); }
};

// Only a stored 1 unlocks: the value 2 leaves level 2 shut, and that gap does not keep level 3
// from opening. CheckActive opens level 1 even with 2 stored.
TEST(LevelMap, UnlocksExactlyTheStoredLevelsAndCheckActiveAlsoLevelOne) {
  struct Case {
    Kind kind;
    Stored stored;
    std::vector<bool> pressable;  // levels 1..3
  } cases[] = {
      {Kind::Unlock, {}, {false, false, false}},
      {Kind::Active, {}, {true, false, false}},
      {Kind::Unlock, {{"UnlockLevel1", 1}, {"UnlockLevel2", 2}, {"UnlockLevel3", 1}}, {true, false, true}},
      {Kind::Active, {{"UnlockLevel1", 2}, {"UnlockLevel2", 1}}, {true, true, false}},
  };
  for (const auto& c : cases) {
    LevelMap m(c.kind, c.stored);
    // CheckActive decides at creation, CheckUnlock before the first frame.
    if (c.kind == Kind::Unlock) {
      EXPECT_FALSE(m.pressable(1) || m.pressable(2) || m.pressable(3));
    }
    m.frame();
    for (int level = 1; level <= 3; ++level) {
      const bool want = c.pressable[level - 1];
      EXPECT_EQ(m.pressable(level), want) << "level " << level;
      EXPECT_EQ(m.colour(level), want ? kUnlocked : kLocked) << "level " << level;
      EXPECT_EQ(m.lockShown(level), !want) << "level " << level;
    }
    // No case stores level 7, so it must stay shut under both components.
    EXPECT_FALSE(m.pressable(7));
    EXPECT_TRUE(m.lockShown(7));
  }
}

TEST(LevelMap, HighlightWalksTheUnlockedLevelsThenReturnsToLevelOne) {
  using Turns = std::vector<std::string>;
  struct Case {
    int unlocked;
    Turns turns;
  } cases[] = {
      {1, {"L1.Bump", "L1.Bump", "L1.Bump", "L1.Bump"}},
      {2, {"L1.Bump", "L2.Bump", "L1.Bump", "L2.Bump"}},
      {3, {"L1.Bump", "L2.Bump", "L3.Bump", "L1.Bump"}},
  };
  for (Kind kind : {Kind::Unlock, Kind::Active}) {
    for (const auto& c : cases) {
      LevelMap m(kind, levelsUpTo(c.unlocked));
      // At one second a highlight, 4.5 s holds four finished turns and half of a fifth, hence four
      // entries per row.
      m.run(4.5);
      EXPECT_EQ(m.turns(), c.turns) << c.unlocked << " unlocked, " << (kind == Kind::Unlock ? "CheckUnlock" : "CheckActive");
      // The count doubles as an index: with 2 unlocked, animators[2] belongs to level 3, the first
      // locked one.
      EXPECT_FALSE(m.animators[c.unlocked]->enabled()) << "the first locked level never takes a turn";
    }
  }
  LevelMap m(Kind::Active, levelsUpTo(2));
  // Long enough for two turns to end, one passing the highlight on to level 2 and one sending it
  // back to level 1, so both log lines must be there.
  m.run(2.5);
  EXPECT_TRUE(m.logged("next"));
  EXPECT_TRUE(m.logged("reload"));
}

TEST(LevelMap, ATapOnAPadlockSoundsAndShakesTheButtonAndOpensNothing) {
  LevelMap m(Kind::Active, levelsUpTo(2));
  m.frame();
  // Index 3 is level 4, locked when two levels are stored. Its resting place is (0, 4, 0), which
  // the position checks below rely on.
  Object& button = *m.buttons[3];
  LevelLock& lock = *m.locks[3];
  lock.onPointerClick();
  EXPECT_EQ(m.sounds(), std::vector<std::string>{"sounds/locked.wav"});
  m.run(0.12);
  EXPECT_NE(button.localPosition(), (Vec3{0, 4, 0})) << "the button shakes";
  lock.onPointerClick();  // a tap in the middle of the shake changes nothing
  EXPECT_EQ(m.sounds().size(), 1u);
  m.run(0.5);
  EXPECT_FALSE(lock.isShaking());
  EXPECT_EQ(button.localPosition(), (Vec3{0, 4, 0})) << "and comes back to its place";
  EXPECT_FALSE(m.pressable(4));
  EXPECT_TRUE(m.requestedScenes().empty());

  // The earlier shake is over by now, so a tap would be accepted again. Only the pause can explain
  // the silence.
  m.e().setTimeScale(0);  // the quit dialog is open
  lock.onPointerClick();
  EXPECT_EQ(m.sounds().size(), 1u);
  EXPECT_FALSE(lock.isShaking());
}

TEST(LevelMap, OnlyCheckActiveHoldsTheTurnWhilePaused) {
  for (Kind kind : {Kind::Unlock, Kind::Active}) {
    LevelMap m(kind, levelsUpTo(2));
    // CheckUnlock makes its decision by the first frame, so this has to run before time stops.
    m.frame();
    m.e().setTimeScale(0);
    auto* b1 = m.buttons[0];
    if (kind == Kind::Unlock)
      b1->getComponent<CheckUnlock>()->NextLevelEff();
    else
      b1->getComponent<CheckActive>()->FinishAnimation();
    // A turn counts as handed on when level 1 has gone to its resting state and level 2's animator
    // is running. The end-of-turn method is called directly because a clip does not reach its end
    // at time scale 0.
    const bool handedOn = m.animators[0]->getInteger("state") == 1 && m.animators[1]->enabled();
    EXPECT_EQ(handedOn, kind == Kind::Unlock);
  }
}

}  // namespace
}  // namespace pimble::testing
