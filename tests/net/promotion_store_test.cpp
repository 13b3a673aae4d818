// The promoted-games store: sizing, the fill position with its wrap to slot 0, and the zone-B
// pair rule.
#include <gtest/gtest.h>

#include <set>

#include "ads/app_in_app_getter.h"
#include "app/runner/game_setup.h"
#include "support/test_engine.h"

namespace pimble {
namespace {

using Store = AppInAppGetter;

// Builds an engine with the game's component registry but no scene, which is enough because the
// store is reached through the engine alone. The seed fixes the random draws of zone B, so a
// failing run can be repeated.
testing::TestEngine makeEngine(uint64_t seed = 1) {
  EngineServices s;
  s.registry = makeGameRegistry();
  s.seed = seed;
  return testing::TestEngine(std::move(s));
}

std::string linkAt(Engine& e, size_t slot) {
  const auto& games = Store::state(e).games_zoneAC;
  return slot < games.size() && games[slot] ? games[slot]->GetLink() : "<none>";
}

TEST(PromotionStore, PushesFillSlotsInOrderThenWrapToSlotZeroTwice) {
  auto t = makeEngine();
  Engine& e = *t;
  Store::SetLengthGameZoneAC(e, 3);
  // `fill` is the position after the push and runs from 0 to the length. With 3 slots, "c" goes to
  // slot 2 and leaves 3. "d" finds 3 past the end, goes to slot 0 and leaves 0, so "e" overwrites
  // slot 0 and only then does the position move to 1.
  struct Step {
    const char* id;
    std::vector<std::string> slots;
    int fill;
  } steps[] = {
      {"a", {"a", "<none>", "<none>"}, 1},
      {"b", {"a", "b", "<none>"}, 2},
      {"c", {"a", "b", "c"}, 3},
      {"d", {"d", "b", "c"}, 0},  // past the end: slot 0, and the position stays 0
      {"e", {"e", "b", "c"}, 1},  // so slot 0 is written again before moving on
      {"f", {"e", "f", "c"}, 2},
  };
  for (const auto& step : steps) {
    Store::PushGame_ZoneAC(e, step.id, nullptr);
    for (size_t i = 0; i < step.slots.size(); ++i) EXPECT_EQ(linkAt(e, i), step.slots[i]) << step.id << " slot " << i;
    EXPECT_EQ(Store::state(e).CountGameIDPush_ZoneAC, step.fill) << step.id;
  }
}

TEST(PromotionStore, ResizingEmptiesTheZoneButKeepsTheFillPosition) {
  // The second arrival of zone AC input: two empty slots, the push lands in slot 1 and the
  // readers see none; a third arrival wraps to slot 0 and the zone shows again.
  auto t = makeEngine();
  Engine& e = *t;
  EXPECT_FALSE(Store::GetGame_ZoneAC(e)) << "never sized";
  Store::SetLengthGameZoneAC(e, 2);
  EXPECT_FALSE(Store::GetGame_ZoneAC(e)) << "sized, slot 0 still loading";
  Store::PushGame_ZoneAC(e, "first", nullptr);
  ASSERT_TRUE(Store::GetGame_ZoneAC(e));
  EXPECT_EQ(Store::GetGame_ZoneAC(e)->GetLink(), "first");

  // The position is 1 after "first" and resizing does not reset it, so the next push goes to slot
  // 1 while readers look at slot 0.
  Store::SetLengthGameZoneAC(e, 2);
  Store::PushGame_ZoneAC(e, "second", nullptr);
  EXPECT_FALSE(Store::GetGame_ZoneAC(e));
  EXPECT_EQ(linkAt(e, 1), "second");

  // Now the position is 2, equal to the length, so the push wraps to slot 0 where readers find it.
  Store::SetLengthGameZoneAC(e, 2);
  Store::PushGame_ZoneAC(e, "third", nullptr);
  ASSERT_TRUE(Store::GetGame_ZoneAC(e));
  EXPECT_EQ(Store::GetGame_ZoneAC(e)->GetLink(), "third");
}

TEST(PromotionStore, ZonesAreIndependentAndAZoneWithoutSlotsKeepsNothing) {
  auto t = makeEngine();
  Engine& e = *t;
  // The lost push must not move the fill position either: "end" below is visible only because it
  // still lands in slot 0.
  Store::PushGame_ZoneACEnd(e, "lost", nullptr);  // no slots yet: nowhere to keep it
  Store::SetLengthGameZoneACEnd(e, 2);
  EXPECT_FALSE(Store::GetGame_ZoneACEnd(e));
  Store::PushGame_ZoneACEnd(e, "end", nullptr);
  EXPECT_EQ(Store::GetGame_ZoneACEnd(e)->GetLink(), "end");
  EXPECT_FALSE(Store::GetGame_ZoneAC(e));
  EXPECT_FALSE(Store::GetGame_ZoneB(e));
  // A negative length is treated as 0 instead of reaching the container as a size.
  Store::SetLengthGameZoneB(e, -3);
  EXPECT_EQ(Store::state(e).LengthZoneB, 0);
  EXPECT_EQ(Store::state(e).checkForReapeat, 0) << "an empty zone B draws nothing";
}

// Draws come in twos, and the second avoids the slot of the first. The rule holds only inside such
// a pair, so a single extra call would shift the pairing, and two neighbouring draws could then be
// equal.
TEST(PromotionStore, ZoneBPairsNeverRepeatWithinAPair) {
  auto t = makeEngine(20240601);
  Engine& e = *t;
  Store::SetLengthGameZoneB(e, 4);
  for (const char* id : {"g0", "g1", "g2", "g3"}) Store::PushGame_ZoneB(e, id, nullptr);
  std::set<std::string> firsts, seconds, secondsAfterThree;
  std::set<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 2000; ++i) {
    const auto first = Store::GetGame_ZoneB(e);
    // Has to be read between the two draws, because the second one overwrites the index.
    const int firstSlot = Store::state(e).indexGame_ZoneB;
    const auto second = Store::GetGame_ZoneB(e);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first->GetLink(), second->GetLink()) << "pair " << i;
    firsts.insert(first->GetLink());
    seconds.insert(second->GetLink());
    // Slot 3 is the last, so the second pick has no higher slot to move to; it must still reach
    // all three lower ones.
    if (firstSlot == 3) secondsAfterThree.insert(second->GetLink());
    pairs.emplace(first->GetLink(), second->GetLink());
  }
  EXPECT_EQ(firsts.size(), 4u) << "the first of a pair picks freely among the four";
  EXPECT_EQ(seconds.size(), 4u);
  EXPECT_EQ(secondsAfterThree, (std::set<std::string>{"g0", "g1", "g2"}));
  // Four choices for the first and three for the second give 4 * 3 = 12 pairs; spread evenly, 2000
  // rounds hit each about 166 times.
  EXPECT_EQ(pairs.size(), 12u) << "every ordered pair of different games occurs";
}

// The draw can name slots 2 and 3 although the zone has only two, and those give null. Callers
// must therefore accept a missing game from a zone that is not empty.
TEST(PromotionStore, ZoneBWithFewerGamesYieldsNoneForTheMissingSlots) {
  auto t = makeEngine(7);
  Engine& e = *t;
  Store::SetLengthGameZoneB(e, 2);
  Store::PushGame_ZoneB(e, "g0", nullptr);
  Store::PushGame_ZoneB(e, "g1", nullptr);
  int none = 0;
  for (int i = 0; i < 200; ++i) {
    const auto g = Store::GetGame_ZoneB(e);
    const int slot = Store::state(e).indexGame_ZoneB;
    EXPECT_EQ(bool(g), slot < 2);
    none += !g;
  }
  // Makes sure a missing slot was really drawn; otherwise the comparison in the loop could pass
  // without ever meeting one.
  EXPECT_GT(none, 0);
}

}  // namespace
}  // namespace pimble
