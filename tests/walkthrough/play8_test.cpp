// The free wardrobe played by its committed walkthrough: a dress hides the trousers and a short
// hoodie brings their default pair back, a flower, sneakers on both feet, a teddy, a photo kept
// as a real PNG and the way home; a second launch shows the stored look again.
#include "walkthrough/wardrobe_checks.h"

namespace pimble::walkthrough {
namespace {

const std::vector<std::pair<std::string, std::string>> kDressed = {
    {"Baby/Ao", "art/dressup/shirt_hoodie.svg"},    {"Baby/Quan", "art/dressup/trousers_shorts.svg"},
    {"Baby/No", "art/dressup/bow_flower.svg"},      {"Baby/GiayTrai", "art/dressup/shoe_sneaker.svg"},
    {"Baby/GiayPhai", "art/dressup/shoe_sneaker.svg"}, {"Baby/Dochoi", "art/dressup/toy_teddy.svg"},
};

TEST(Play8Walkthrough, DressesTheBabyKeepsAPhotoAndGoesHome) {
  Player player("Play8");
  json dress = player.play(6.0);
  EXPECT_EQ(shows(dress, "Baby/Ao"), "art/dressup/shirt_dress.svg");
  ASSERT_TRUE(object(dress, "Baby/Quan"));
  EXPECT_EQ(object(dress, "Baby/Quan")->at("spriteEnabled"), false) << "the dress hides the trousers";

  json dressed = Player("Play8").play(27);
  for (const auto& [layer, item] : kDressed) EXPECT_EQ(shows(dressed, layer), item) << layer;
  ASSERT_TRUE(object(dressed, "Baby/Quan"));
  EXPECT_EQ(object(dressed, "Baby/Quan")->at("spriteEnabled"), true);

  Player fresh("Play8");
  json dump = fresh.play(150, "", picturesArgs(fresh));
  EXPECT_EQ(pref(dump, "Quan"), 0) << "the hoodie brought back the default pair and stored it";
  EXPECT_EQ(pref(dump, "Ao"), 3);
  const auto photos = savedPhotos(dump, fresh);
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_TRUE(photos[0]);
  EXPECT_EQ(scenesEntered(dump), (std::vector<std::string>{"Play8", "Home"}));
  for (const json& line : dump["log"]) EXPECT_NE(line, "aaa") << "the free wardrobe has no end check";

  json again = fresh.play(1, "/dev/null");
  for (const auto& [layer, item] : kDressed) EXPECT_EQ(shows(again, layer), item) << layer;
}

}  // namespace
}  // namespace pimble::walkthrough

namespace pimble::walkthrough {
namespace {

// Home's wardrobe button: hidden and out of reach until level 7 is unlocked, then a tap opens
// the free wardrobe straight away, writing nothing.
TEST(HomeWardrobe, OfferedOnceLevelSevenIsUnlocked) {
  for (bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked);
    Player player("Home");
    if (unlocked) player.presetPrefs({{"UnlockLevel7", 1}});
    const fs::path input = player.folder() / "tap.input";
    std::ofstream(input) << "at 1.5 tap -2.3 -1.9\n";
    json dump = player.play(2.5, input.string());
    EXPECT_EQ(askedFor(dump, "Play8"), unlocked);
    if (!unlocked) {
      const json* button = object(dump, "BtnWardrobe");
      ASSERT_TRUE(button);
      EXPECT_EQ(button->at("colliderEnabled"), false);
      EXPECT_EQ(button->at("color")[3], 0) << "not shown";
    }
    EXPECT_EQ(pref(dump, "Scene"), 0);
  }
}

}  // namespace
}  // namespace pimble::walkthrough
