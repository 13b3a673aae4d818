// Dress-up layers: the partner rules on a choice and on creation, the dependent layer, the
// default item, empty entries, indexes and stored values outside the list, effects and pause.
#include <gtest/gtest.h>

#include <set>

#include "dressup/change_model_with_index.h"
#include "dressup/wardrobe_scene.h"

namespace pimble::testing {
namespace {

// Trousers at drawing order 10 and a shirt layer partnered with them.
struct ShirtOverTrousers : WardrobeScene {
  ItemManager* trousers = nullptr;
  ItemManager* shirt = nullptr;

  // Building is a separate step so that a test can store choices first, because a layer reads its
  // stored value when it enters the scene. The trousers must come first: the shirt points at their
  // object, and its rule on creation already works from their drawing order.
  void build() {
    trousers = &layer({.name = "Quan",
                       .imgs = {item(Type::Tren, "shorts"), item(Type::Tren, "jeans"), item(Type::Tren, "skirt")},
                       .order = 10,
                       .indexDefault = 1});
    shirt = &layer({.name = "Ao",
                    .imgs = {item(Type::Tren, "tunic"), item(Type::Duoi, "tucked"), item(Type::None, "dress"),
                             item(Type::SetImageDefault, "crop")},
                    .order = 3,
                    .partner = &trousers->object(),
                    .cheers = true});
  }
};

// The partner's order is 10, so a Tren item puts the shirt at 10 + 1 = 11 and a Duoi item at 10 -
// 1 = 9. None hides the trousers and SetImageDefault brings them back; both leave the shirt's own
// order at 3 and its IndexDefault at 0, whereas choice 1 moves that default to 1.
TEST(ItemManagerPartnerRule, OnChoice) {
  struct Case {
    int choice;
    const char* shows;
    int order;             // the shirt's drawing order afterwards
    bool trousersShown;
    int shirtDefault;
  } cases[] = {
      {0, "tunic", 11, true, 0},
      {1, "tucked", 9, true, 1},
      {2, "dress", 3, false, 0},
      {3, "crop", 3, true, 0},  // the trousers come back with their stored item, the skirt
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    ShirtOverTrousers s;
    // This has to precede build, since the stored value is looked up under the layer's name on
    // creation.
    s.setPref("Quan", 2);  // the skirt from an earlier visit
    s.build();
    ASSERT_EQ(s.shows(*s.trousers), "skirt");
    s.shirt->IndexDefault = 0;
    // With the trousers hidden beforehand, a row that expects them shown proves that the rule
    // turned them on, not that it left them alone.
    s.drawing(*s.trousers).setEnabled(false);  // hidden by an earlier dress
    // Creation has already shown the tunic and raised the shirt to 11. Going back to 3 lets the
    // dress and crop rows prove that they leave the order untouched.
    s.drawing(*s.shirt).sortingOrder = 3;
    s.shirt->ChangeItem(c.choice);
    EXPECT_EQ(s.shows(*s.shirt), c.shows);
    EXPECT_EQ(s.drawing(*s.shirt).sortingOrder, c.order);
    EXPECT_EQ(s.drawing(*s.trousers).enabled(), c.trousersShown);
    // The trousers' scene default is 1, the jeans, so the skirt after choice 3 shows that the
    // stored 2 takes the place of that default.
    EXPECT_EQ(s.shows(*s.trousers), "skirt");
    EXPECT_EQ(s.pref("Quan"), 2) << "the stored choice is never overwritten by one the child did not make";
    EXPECT_EQ(s.shirt->IndexDefault, c.shirtDefault);
    EXPECT_EQ(s.pref("Ao"), c.choice);
    // Exactly one cheer: building the layers made no sound, and the single choice made one.
    EXPECT_EQ(s.cheers(), 1);
  }
}

// The same four items as in the choice test, but reached through the stored value while the layer
// is being created. Orders and visibility follow the same arithmetic around the trousers' 10; the
// index is taken from the stored value and no sound plays.
TEST(ItemManagerPartnerRule, OnCreationRestoresTheStoredItemAndLeavesTheDefaultItemAlone) {
  struct Case {
    int stored;
    const char* shows;
    int order;
    bool trousersShown;
  } cases[] = {
      {0, "tunic", 11, true},
      {1, "tucked", 9, true},
      {2, "dress", 3, false},
      {3, "crop", 3, true},  // SetImageDefault does nothing on creation: the trousers keep their item
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    ShirtOverTrousers s;
    s.setPref("Ao", c.stored);
    s.setPref("Quan", 2);
    // Both stored values must be in place by now, because everything checked below happens during
    // this call.
    s.build();
    EXPECT_EQ(s.shows(*s.shirt), c.shows);
    EXPECT_EQ(s.shirt->index, c.stored);
    EXPECT_EQ(s.drawing(*s.shirt).sortingOrder, c.order);
    EXPECT_EQ(s.drawing(*s.trousers).enabled(), c.trousersShown);
    EXPECT_EQ(s.shows(*s.trousers), "skirt");
    EXPECT_EQ(s.pref("Quan"), 2);
    EXPECT_EQ(s.cheers(), 0) << "restoring is silent";
  }
}

TEST(ItemManagerPartnerRule, FirstVisitShowsItemZeroWithItsRule) {
  ShirtOverTrousers s;
  s.build();
  EXPECT_EQ(s.shows(*s.shirt), "tunic");
  EXPECT_EQ(s.drawing(*s.shirt).sortingOrder, 11);
  // The trousers show item 0 although their IndexDefault is 1: the default is used when a partner
  // asks for it, not on a first visit.
  EXPECT_EQ(s.shows(*s.trousers), "shorts");
}

TEST(ItemManagerPartnerRule, ADressHidesTheTrousersAndACropTopBringsBackTheirLastChoice) {
  ShirtOverTrousers s;
  s.build();
  s.shirt->ChangeItem(2);
  // The crop asks the trousers for their default. They have made no choice of their own yet, so
  // IndexDefault still holds the 1 from the scene.
  s.shirt->ChangeItem(3);
  EXPECT_EQ(s.shows(*s.trousers), "jeans") << "with nothing chosen yet, the scene's default";
  s.trousers->ChangeItem(2);  // the skirt: the trousers' own choice becomes their default
  s.shirt->ChangeItem(2);
  EXPECT_FALSE(s.drawing(*s.trousers).enabled());
  s.shirt->ChangeItem(3);
  EXPECT_TRUE(s.drawing(*s.trousers).enabled());
  EXPECT_EQ(s.shows(*s.trousers), "skirt");
  EXPECT_EQ(s.pref("Quan"), 2);
}

TEST(ItemManager, WithoutAPartnerTheTypeIsIgnored) {
  WardrobeScene s;
  ItemManager& bow = s.layer({.name = "No", .imgs = {item(Type::Tren, "red"), item(Type::Duoi, "blue")}, .order = 30});
  // Item 1 is a Duoi item, which would set the order from a partner. With none, the order stays at
  // the 30 from the scene.
  bow.ChangeItem(1);
  EXPECT_EQ(s.shows(bow), "blue");
  EXPECT_EQ(s.drawing(bow).sortingOrder, 30);
  EXPECT_EQ(bow.IndexDefault, 1) << "its own choice is its default";
}

// A layer passes the choice to its ChildOJ before it looks at its own list, so the two lists may
// differ in length and an index is checked against each list separately.
TEST(ItemManager, TheDependentLayerGetsTheChoiceFirstUnderItsOwnList) {
  WardrobeScene s;
  Object* rightSpark = s.effect("RightSpark");
  Object* leftSpark = s.effect("LeftSpark");
  ItemManager& right = s.layer({.name = "GiayPhai",
                                .imgs = {item(Type::Tren, "right boot"), item(Type::Tren, "right sandal"),
                                         item(Type::Tren, "right slipper")},
                                .effs = {rightSpark}});
  ItemManager& left = s.layer({.name = "GiayTrai",
                               .imgs = {item(Type::Tren, "left boot"), item(Type::Tren, "left sandal")},
                               .child = &right,
                               .effs = {leftSpark}});
  left.ChangeItem(1);
  EXPECT_EQ(s.shows(right), "right sandal");
  EXPECT_EQ(s.shows(left), "left sandal");
  // The names come back in the order the clones were made, so the right spark standing first
  // proves that the dependent layer changed before the driving one.
  EXPECT_EQ(s.effectsShown({"RightSpark", "LeftSpark"}), (std::vector<std::string>{"RightSpark", "LeftSpark"}));

  // Item 2 lies only in the dependent layer's list: it changes, the driving layer does not.
  left.ChangeItem(2);
  // The left list has two entries, so 2 is outside it, while the right list has three. A range
  // check made before passing the choice on would lose the slipper.
  EXPECT_EQ(s.shows(right), "right slipper");
  EXPECT_EQ(s.pref("GiayPhai"), 2);
  EXPECT_EQ(s.shows(left), "left sandal");
  EXPECT_EQ(s.pref("GiayTrai"), 1);
  EXPECT_EQ(left.index, 1);
}

// The layers point at each other, a to b and b to a, so a choice passed on without a guard would
// go round without end.
TEST(ItemManager, DependentLayersThatLoopBackStopAtTheFirst) {
  WardrobeScene s;
  ItemManager& a = s.layer({.name = "A", .imgs = {item(Type::Tren, "a0"), item(Type::Tren, "a1")}});
  ItemManager& b = s.layer({.name = "B", .imgs = {item(Type::Tren, "b0"), item(Type::Tren, "b1")}, .child = &a});
  // This link is set afterwards because b did not exist when a was made.
  a.ChildOJ = &b;
  a.ChangeItem(1);
  EXPECT_EQ(s.shows(a), "a1");
  EXPECT_EQ(s.shows(b), "b1");
  // Both layers stand at 1 and step to 0, since each list has two entries. A second trip round the
  // loop would step them again and bring 1 back.
  b.AutoChange();
  EXPECT_EQ(s.shows(a), "a0");
  EXPECT_EQ(s.shows(b), "b0");
}

TEST(ItemManager, ChangeSpriteDefaultShowsTheDefaultWithoutRuleEffectOrCheer) {
  WardrobeScene s;
  Object* spark = s.effect("Spark");
  ItemManager& trousers = s.layer({.name = "Quan", .imgs = {item(Type::Tren, "shorts")}, .order = 10});
  ItemManager& shirt = s.layer({.name = "Ao",
                                .imgs = {item(Type::Tren, "tunic"), item(Type::None, "dress"), std::nullopt},
                                .order = 4,
                                .partner = &trousers.object(),
                                .effs = {spark},
                                .cheers = true,
                                .indexDefault = 1});
  // Creation showed the tunic and applied its rule, which moved the order. The three lines here
  // set a known start: the order back at 4, the trousers visible and the shirt hidden, so that any
  // change by the call stands out.
  s.drawing(shirt).sortingOrder = 4;
  s.drawing(trousers).setEnabled(true);
  s.drawing(shirt).setEnabled(false);
  shirt.ChangeSpriteDefault();
  // The default item is of type None. Under the partner rule it would hide the trousers, which is
  // why their visibility is checked below.
  EXPECT_EQ(s.shows(shirt), "dress");
  EXPECT_TRUE(s.drawing(shirt).enabled());
  EXPECT_TRUE(s.drawing(trousers).enabled()) << "no partner rule";
  EXPECT_EQ(s.drawing(shirt).sortingOrder, 4);
  EXPECT_EQ(s.pref("Ao"), 1);
  EXPECT_TRUE(s.effectsShown({"Spark"}).empty());
  EXPECT_EQ(s.cheers(), 0);

  // An empty entry (or one outside the list) at the default changes and stores nothing.
  for (int missing : {2, 3, -1}) {
    // In the list of three entries, 2 is the empty one, 3 is just past the end and -1 lies before
    // the start. An empty default keeps the dress on, unlike an empty entry picked through
    // ChangeItem, which hides the layer.
    shirt.IndexDefault = missing;
    shirt.ChangeSpriteDefault();
    EXPECT_EQ(s.shows(shirt), "dress");
    EXPECT_EQ(s.pref("Ao"), 1);
  }
}

// With two items, 2 is the first index past the end, -1 is just before the start and 40 is far
// outside.
TEST(ItemManager, AnIndexOutsideTheListChangesStoresSpawnsAndPlaysNothing) {
  for (int bad : {-1, 2, 40}) {
    SCOPED_TRACE(bad);
    WardrobeScene s;
    Object* spark = s.effect("Spark");
    ItemManager& bow = s.layer({.name = "No",
                                .imgs = {item(Type::Tren, "red"), item(Type::Tren, "blue")},
                                .effs = {spark},
                                .cheers = true});
    // A valid choice first gives every later check something to hold on to: a picture, an index, a
    // stored value, a spark and a cheer that the bad index must leave as they are.
    bow.ChangeItem(1);
    s.frame();
    // Both counts are taken after a frame, so whatever the valid choice set off is already
    // included when they are compared.
    const size_t sparks = s.effectsShown({"Spark"}).size();
    const int cheers = s.cheers();
    bow.ChangeItem(bad);
    s.frame();
    EXPECT_EQ(s.shows(bow), "blue");
    EXPECT_EQ(bow.index, 1);
    EXPECT_EQ(s.pref("No"), 1);
    EXPECT_EQ(s.effectsShown({"Spark"}).size(), sparks);
    EXPECT_EQ(s.cheers(), cheers);
  }
}

// Three outcomes on creation: an entry that exists is shown, an empty or too large one leaves both
// the picture and the stored value alone, and a negative value or a layer that does not restore is
// reset to 0. The reset does not show item 0; the scene's look stays.
TEST(ItemManager, StoredValuesOnCreation) {
  struct Case {
    int stored;
    bool restore;
    const char* shows;
    int storedAfter;
  } cases[] = {
      {1, true, "blue", 1},
      {2, true, "scene look", 2},   // an empty entry: the scene's look stays
      {5, true, "scene look", 5},   // outside the list: nothing changes, nothing is stored
      {-3, true, "scene look", 0},  // negative: reset to 0
      {1, false, "scene look", 0},  // not restoring: reset to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    WardrobeScene s;
    s.setPref("No", c.stored);
    ItemManager& bow = s.layer({.name = "No",
                                .imgs = {item(Type::Tren, "red"), item(Type::Tren, "blue"), std::nullopt},
                                .restore = c.restore});
    EXPECT_EQ(s.shows(bow), c.shows);
    // An empty stored entry leaves the layer visible here, whereas choosing an empty entry later
    // hides it.
    EXPECT_TRUE(s.drawing(bow).enabled());
    EXPECT_EQ(s.pref("No"), c.storedAfter);
  }
}

TEST(ItemManager, AnEmptyEntryHidesTheLayerButStoresSparklesAndCheers) {
  WardrobeScene s;
  Object* spark = s.effect("Spark");
  ItemManager& toy = s.layer({.name = "Dochoi", .imgs = {std::nullopt, item(Type::Tren, "duck")}, .effs = {spark}, .cheers = true});
  toy.ChangeItem(1);
  s.frame();
  // Entry 0 is inside the list but empty. It counts as a real choice, so it is stored and brings
  // the second spark and the second cheer, while the drawing is turned off.
  toy.ChangeItem(0);
  EXPECT_FALSE(s.drawing(toy).enabled());
  EXPECT_EQ(s.pref("Dochoi"), 0);
  EXPECT_EQ(s.effectsShown({"Spark"}).size(), 2u);
  EXPECT_EQ(s.cheers(), 2);
}

// The right layer has three items and the left two. From 0, the right goes 1, 2, 0 and the left 1,
// 0, 1, so the third step shows that the dependent layer wraps by its own length and does not copy
// the driver's index.
TEST(ItemManager, AutoChangeWrapsAndDrivesTheDependentLayer) {
  WardrobeScene s;
  ItemManager& right = s.layer({.name = "R", .imgs = {item(Type::Tren, "r0"), item(Type::Tren, "r1"), item(Type::Tren, "r2")}});
  ItemManager& left = s.layer({.name = "L", .imgs = {item(Type::Tren, "l0"), item(Type::Tren, "l1")}, .child = &right});
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    left.AutoChange();
    seen.push_back(s.shows(left) + "/" + s.shows(right));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"l1/r1", "l0/r2", "l1/r0"})) << "each layer advances its own index";
  // After three steps the left layer stands at 1, yet its default is still 0: stepping does not
  // set the default the way a choice does.
  EXPECT_EQ(left.IndexDefault, 0);
}

// One effect spawns when it is alone, but of three only the first two appear. The effect e2 must
// be missing from the result.
TEST(ItemManager, EffectsNeverIncludeTheLastOfSeveral) {
  struct Case {
    int count;
    std::set<std::string> spawned;
  } cases[] = {{1, {"e0"}}, {3, {"e0", "e1"}}};
  for (const Case& c : cases) {
    WardrobeScene s;
    std::vector<Object*> effs;
    std::vector<std::string> names;
    for (int i = 0; i < c.count; ++i) {
      names.push_back("e" + std::to_string(i));
      effs.push_back(s.effect(names.back()));
    }
    ItemManager& bow = s.layer({.name = "No", .imgs = {item(Type::Tren, "a"), item(Type::Tren, "b")}, .effs = effs});
    // Sixty choices give every eligible effect ample chance to turn up. The comparison uses sets
    // because neither the order nor the number of clones matters.
    for (int i = 0; i < 60; ++i) bow.ChangeItem(i % 2);
    const std::vector<std::string> shown = s.effectsShown(names);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), c.spawned);
  }
}

TEST(ItemManager, PausedChoicesAreIgnoredOnDependentLayersToo) {
  WardrobeScene s;
  ItemManager& right = s.layer({.name = "R", .imgs = {item(Type::Tren, "r0"), item(Type::Tren, "r1")}});
  ItemManager& left = s.layer({.name = "L", .imgs = {item(Type::Tren, "l0"), item(Type::Tren, "l1")}, .child = &right});
  // Time scale 0 is the pause. All three ways to change a layer are then tried, and neither the
  // driving layer nor the dependent one may move or store anything.
  s.e().setTimeScale(0);
  left.ChangeItem(1);
  left.AutoChange();
  left.ChangeSpriteDefault();
  EXPECT_EQ(s.shows(left), "l0");
  EXPECT_EQ(s.shows(right), "r0");
  EXPECT_EQ(s.pref("R"), 0);
  EXPECT_EQ(left.index, 0);
}

TEST(ChangeModelWithIndex, ChoosesItsItemOnItsLayer) {
  WardrobeScene s;
  ItemManager& bow = s.layer({.name = "No", .imgs = {item(Type::Tren, "red"), item(Type::Tren, "blue")}});
  Object& button = s.make("BtnBlue");
  auto& choice = button.addComponent<ChangeModelWithIndex>();
  choice.Model = &bow;
  choice.index = 1;
  // The button is driven by method name, as a click would be. The result of 1 matches the one
  // component on it that handles the call.
  EXPECT_EQ(s.e().sendMessage(button, "ChangeModel"), 1);
  EXPECT_EQ(s.shows(bow), "blue");
  EXPECT_EQ(s.pref("No"), 1);
}

}  // namespace
}  // namespace pimble::testing
