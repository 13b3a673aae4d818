// Snack time: picks make one item at a time, food flies and is eaten, drinks fly and are drunk,
// each on its own timeline; crumbs come from food only, one mark at a time, and nothing hidden
// piles up over a long snack; a pause holds everything.
#include <gtest/gtest.h>

#include "cleaning/care_scene.h"
#include "feeding/control_eat.h"
#include "feeding/creat_hoaqua.h"
#include "feeding/drink_water.h"
#include "feeding/hoaqua.h"
#include "engine/animation/animation.h"

namespace pimble::testing {
namespace {

// Plays whole meals in simulated time and checks the state just before and just after each step. A
// pick copies an inactive item template; the copy flies to the mouth, sets the mouth's animator
// state to 1 and starts a sound, and at the end it is destroyed and stars appear. Choices and
// items share one ControlEat, whose IsEatting stays true from the pick to the end; further picks
// in that time have no effect. Food arrives at about 0.7 s and ends at about 2.7 s, a drink at
// about 0.8 s and 3.8 s.
constexpr Vec3 kMouth{0, 1, 0};
constexpr Vec2 kFruitChoice{-2, -3}, kMilkChoice{2, -3};

struct SnackScene : CareScene {
  ControlEat* busy;
  Animator* mouthAni;
  Object* templates;  // inactive, like the scene data's shelf of templates
  Object* fruitItem;
  Object* milkItem;
  Object* crumbs;
  CreatHoaqua* fruit;
  CreatHoaqua* cookie;
  CreatHoaqua* milk;
  // Initialised before the constructor body runs, which hands the raw pointer to the items through
  // fillMeal; ownership stays here.
  std::unique_ptr<Object> stars = draft("Stars");

  SnackScene() {
    busy = &plain("Control").addComponent<ControlEat>();
    Object& mouth = plain("Mouth", kMouth);
    mouthAni = &mouth.addComponent<Animator>();
    templates = &plain("Templates");
    templates->setActive(false);

    crumbs = &plain("CrumbsTemplate", {}, templates);
    crumbs->setActive(false);
    crumbs->addComponent<SpriteRenderer>();

    fruitItem = &plain("FoodItem", {}, templates);
    // Inactive in itself as well as through its parent, so items() finds a copy only if the pick
    // leaves it active in the scene.
    fruitItem->setActive(false);
    fruitItem->addComponent<SpriteRenderer>().sprite = sprite("art/food_template.svg");
    // Has to stay the item's first child: a test reaches the copy's sparkle through children()[0].
    Object& sparkle = plain("Sparkle", {}, fruitItem);
    auto& food = fruitItem->addComponent<Hoaqua>();
    food.TargetMouth = &mouth;
    food.Particle = &sparkle;
    food.Vunthucan = crumbs;
    fillMeal(food);

    milkItem = &plain("MilkItem", {}, templates);
    milkItem->setActive(false);
    milkItem->addComponent<SpriteRenderer>().sprite = sprite("art/milk.svg");
    milkItem->addComponent<Animator>();
    auto& drink = milkItem->addComponent<DrinkWater>();
    drink.TargetMouth = kMouth;
    fillMeal(drink);

    screenSound->audio_eat = clip("sounds/chew.wav", 0.5f);
    screenSound->audio_drink = clip("sounds/gulp.wav", 0.5f);

    // Fruit and cookie share one template and differ only in the picture they put on the copy;
    // milk passes none, so its copy keeps the template's sprite.
    fruit = &choice("Fruit", kFruitChoice, *fruitItem, "art/apple.svg", false);
    cookie = &choice("Cookie", {-1, -3}, *fruitItem, "art/cookie.svg", false);
    milk = &choice("Milk", kMilkChoice, *milkItem, nullptr, true);
    frame();
  }

  // Sets the fields that food and drink have in common, on the templates, before any pick copies
  // them.
  void fillMeal(MealItem& item) {
    item.EffDone = stars.get();
    item.ControlEat = busy;
    item.MouthAni = mouthAni;
    item.SoundPlay = screenSound;
  }

  CreatHoaqua& choice(const std::string& name, Vec2 at, Object& item, const char* picture, bool water) {
    auto& c = plain(name, {at.x, at.y, 0}).addComponent<CreatHoaqua>();
    c.HoaquaTemplate = &item;
    if (picture) c.Image = sprite(picture);
    c.ControlEat = busy;
    c.IsWater = water;
    return c;
  }

  // Active copies of an item template in the scene (the templates themselves are inactive).
  std::vector<Object*> items(const std::string& name) const {
    // Objects waiting to be destroyed are left out, so an item that has ended does not count while
    // it is still listed.
    std::vector<Object*> out;
    for (Object* o : t.engine->allObjects())
      if (o->name() == name && o->activeInHierarchy() && !o->destroyPending()) out.push_back(o);
    return out;
  }
  // Every object of the scene, active or not, that is a copy of the crumbs.
  int crumbCopies() const {
    // Matches both the template's name and the name a finished mark is found under, so a hidden
    // leftover counts too; the template itself is excluded by address.
    int n = 0;
    for (Object* o : t.engine->allObjects()) n += o != crumbs && (o->name() == "Vunthucan" || o->name() == "CrumbsTemplate");
    return n;
  }
  int mouthState() const { return mouthAni->getInteger("state"); }
};

TEST(Feeding, FoodFliesIsEatenAndLeavesCrumbs) {
  SnackScene s;
  s.fruit->CreatHoaquaClone();
  ASSERT_EQ(s.items("FoodItem").size(), 1u);
  Object& apple = *s.items("FoodItem")[0];
  // Handles turn false once their object is destroyed, which the plain reference apple cannot
  // show.
  const Handle<Object> item = &apple, sparkle = apple.children()[0].get();
  EXPECT_EQ(apple.position().xy(), kFruitChoice) << "made at the choice";
  EXPECT_EQ(apple.getComponent<SpriteRenderer>()->sprite->name, "art/apple.svg");
  EXPECT_TRUE(s.busy->IsEatting);

  // This and the 0.04 s below bracket the arrival: still flying at 0.68 s, at the mouth by 0.72 s.
  s.run(0.68);
  EXPECT_EQ(s.mouthState(), 0) << "still flying";
  EXPECT_TRUE(sparkle);
  s.run(0.04);
  EXPECT_EQ(apple.position(), kMouth);
  EXPECT_EQ(s.mouthState(), 1);
  EXPECT_FALSE(sparkle) << "the copy's own sparkle goes as the eating starts";
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"BGScreen:sounds/chew.wav"});
  EXPECT_TRUE(s.t->journal().sounds.back().loop);

  s.run(1.9);
  EXPECT_TRUE(item) << "2.62 s after the pick";
  EXPECT_TRUE(s.busy->IsEatting);
  // Brings the total to 2.72 s. The item is gone after this, so apple must not be used any more.
  s.run(0.1);
  EXPECT_FALSE(item);
  EXPECT_FALSE(s.busy->IsEatting);
  EXPECT_EQ(s.mouthState(), 0);
  EXPECT_EQ(s.clonesAt("Stars", kMouth.xy()), 1);
  EXPECT_EQ(s.soundCount("BGScreen:sounds/cheer_1.wav"), 1u) << "the loop was stopped, so the cheer plays";
  Object* mark = s.t->find("Vunthucan");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->position(), kMouth);
}

TEST(Feeding, AFoodEndsAtAThirdOfItsSize) {
  SnackScene s;
  s.fruit->CreatHoaquaClone();
  Object& apple = *s.items("FoodItem")[0];
  // Just short of the end at about 2.7 s: the shrinking is nearly done and the object still exists
  // to be measured.
  s.run(2.65);
  EXPECT_NEAR(apple.localScale().x, 0.3f, 0.01f);
  EXPECT_NEAR(apple.localScale().y, 0.3f, 0.01f);
}

TEST(Feeding, ADrinkStaysThreeSecondsAndLeavesNoCrumbs) {
  SnackScene s;
  s.milk->CreatHoaquaClone();
  Object& cup = *s.items("MilkItem")[0];
  const Handle<Object> item = &cup;
  EXPECT_EQ(cup.getComponent<SpriteRenderer>()->sprite->name, "art/milk.svg") << "keeps its own picture";
  s.run(0.82);
  EXPECT_EQ(cup.position(), kMouth);
  EXPECT_EQ(s.mouthState(), 1);
  EXPECT_EQ(cup.getComponent<Animator>()->getInteger("state"), 1);
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"BGScreen:sounds/gulp.wav"});
  s.run(2.95);
  EXPECT_TRUE(s.busy->IsEatting) << "3.77 s after the pick";
  EXPECT_EQ(cup.getComponent<Animator>()->getInteger("state"), 1);
  s.run(0.05);
  EXPECT_FALSE(s.busy->IsEatting);
  EXPECT_FALSE(item);
  EXPECT_EQ(s.mouthState(), 0);
  EXPECT_EQ(s.clonesAt("Stars", kMouth.xy()), 1);
  EXPECT_EQ(s.t->find("Vunthucan"), nullptr);
}

TEST(Feeding, PicksWhileAnItemIsOnItsWayOrBeingConsumedAreIgnored) {
  struct Case {
    const char* first;
    double pickAgainAt;  // seconds after the first pick
    double doneAfter;
  };
  // Each item is tried once in flight and once at the mouth: 0.3 and 1.5 lie either side of the
  // fruit's arrival, 0.5 and 3.0 either side of the milk's.
  for (const Case c : {Case{"fruit", 0.3, 2.7}, Case{"fruit", 1.5, 2.7}, Case{"milk", 0.5, 3.8}, Case{"milk", 3.0, 3.8}}) {
    SCOPED_TRACE(std::string(c.first) + " then a pick at " + std::to_string(c.pickAgainAt));
    SnackScene s;
    CreatHoaqua& first = std::string(c.first) == "fruit" ? *s.fruit : *s.milk;
    first.CreatHoaquaClone();
    s.run(c.pickAgainAt);
    for (CreatHoaqua* other : {s.fruit, s.cookie, s.milk}) other->CreatHoaquaClone();
    EXPECT_EQ(s.items("FoodItem").size() + s.items("MilkItem").size(), 1u);
    // For fruit picked again at 0.3 this is 2.7 - 0.3 + 0.05 = 2.45 s, or 2.75 s since the first
    // pick. Had a refused pick been kept for later, its item would show up here.
    s.run(c.doneAfter - c.pickAgainAt + 0.05);
    EXPECT_EQ(s.items("FoodItem").size() + s.items("MilkItem").size(), 0u);
    s.cookie->CreatHoaquaClone();
    ASSERT_EQ(s.items("FoodItem").size(), 1u) << "after the end a pick works again";
    EXPECT_EQ(s.items("FoodItem")[0]->getComponent<SpriteRenderer>()->sprite->name, "art/cookie.svg");
  }
}

TEST(Feeding, OneCrumbsMarkAtATimeAndNoHiddenCopiesOverManyMeals) {
  SnackScene s;
  for (int meal = 0; meal < 6; ++meal) {
    (meal % 2 ? s.cookie : s.fruit)->CreatHoaquaClone();
    // Must exceed a food's 2.7 s, or the next pick would be ignored and fewer than six meals
    // eaten.
    s.run(2.75);
  }
  EXPECT_EQ(s.crumbCopies(), 1) << "one visible mark, nothing hidden beside it";
  s.engine().destroy(s.t->find("Vunthucan"));  // the napkin wiped it
  s.frame();
  s.fruit->CreatHoaquaClone();
  s.run(2.75);
  ASSERT_NE(s.t->find("Vunthucan"), nullptr) << "the next meal leaves a new mark";
  EXPECT_EQ(s.crumbCopies(), 1);
}

TEST(Feeding, APauseHoldsFlightsAndMeals) {
  struct Case {
    const char* pick;
    double pauseAt;
    double doneAfter;
  };
  for (const Case c : {Case{"fruit", 0.3, 2.7}, Case{"fruit", 1.5, 2.7}, Case{"milk", 0.4, 3.8}, Case{"milk", 2.0, 3.8}}) {
    SCOPED_TRACE(std::string(c.pick) + " paused at " + std::to_string(c.pauseAt));
    SnackScene s;
    (std::string(c.pick) == "fruit" ? s.fruit : s.milk)->CreatHoaquaClone();
    Object& item = *(std::string(c.pick) == "fruit" ? s.items("FoodItem") : s.items("MilkItem"))[0];
    const Handle<Object> alive = &item;
    s.run(c.pauseAt);
    const Vec3 where = item.position(), size = item.localScale();
    s.pause();
    // Longer than either kind of meal, so an item that ignored the pause would be gone by now.
    s.run(5);
    EXPECT_EQ(item.position(), where);
    EXPECT_EQ(item.localScale(), size);
    EXPECT_TRUE(s.busy->IsEatting);
    s.resume();
    // For fruit paused at 0.3 this is 2.7 - 0.3 - 0.05 = 2.35 s, making 2.65 s of unpaused time;
    // the 0.1 s below then crosses the end.
    s.run(c.doneAfter - c.pauseAt - 0.05);
    EXPECT_TRUE(alive) << "the pause added to the meal's time";
    s.run(0.1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(s.busy->IsEatting);
  }
}

TEST(Feeding, WithSoundOffMealsKeepTheirTimesSilently) {
  SnackScene s;
  // Here 1 means sound off, as the empty sound list at the end shows.
  s.t->prefs().setInt("IsSound", 1);
  s.fruit->CreatHoaquaClone();
  s.run(2.75);
  s.milk->CreatHoaquaClone();
  s.run(3.85);
  EXPECT_FALSE(s.busy->IsEatting);
  EXPECT_NE(s.t->find("Vunthucan"), nullptr);
  EXPECT_EQ(s.clonesAt("Stars", kMouth.xy()), 2);
  EXPECT_TRUE(s.sounds().empty());
}

}  // namespace
}  // namespace pimble::testing
