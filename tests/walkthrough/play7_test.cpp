// The last level played by its committed walkthrough: the baby dressed item by item from the
// wardrobe (each piece flying onto its layer), a photo taken and kept as a real PNG, the finish
// control back home, and a second launch that shows the stored clothes again. Offline, the
// first trousers panel uses up the end-menu check: no end menu in this run.
#include "walkthrough/wardrobe_checks.h"

namespace pimble::walkthrough {
namespace {

const std::vector<std::pair<std::string, std::string>> kDressed = {
    {"Baby/Ao", "art/dressup/shirt_tucked.svg"},  {"Baby/Quan", "art/dressup/trousers_long.svg"},
    {"Baby/No", "art/dressup/bow_crown.svg"},     {"Baby/GiayTrai", "art/dressup/shoe_boot.svg"},
    {"Baby/GiayPhai", "art/dressup/shoe_boot.svg"}, {"Baby/Dochoi", "art/dressup/toy_balloon.svg"},
};

TEST(Play7Walkthrough, DressesTheBabyKeepsAPhotoAndGoesHome) {
  Player player("Play7");

  // Checkpoint: the blouse is in the air, not yet on.
  json dump = player.play(4.5, "", picturesArgs(player));
  EXPECT_EQ(shows(dump, "Baby/Ao"), "art/dressup/shirt_tee.svg");
  EXPECT_EQ(activeNamed(dump, "PieceAo"), 1) << "its flying piece";
  EXPECT_TRUE(usable(dump, "GrBT/Canvas/Strip/Panel_Ao/Item1"));

  // Checkpoint: dressed, the photo kept, the finish control grown in.
  dump = Player("Play7").play(27);
  for (const auto& [layer, item] : kDressed) EXPECT_EQ(shows(dump, layer), item) << layer;
  ASSERT_TRUE(object(dump, "Baby/Ao"));
  EXPECT_EQ(object(dump, "Baby/Ao")->at("sortingOrder"), 12) << "tucked under the trousers (13)";
  EXPECT_TRUE(usable(dump, "FinishPopup/NextHolder/BtnNext/Button"));
  EXPECT_EQ(activeNamed(dump, "menu1"), 0) << "offline: no end menu";

  Player fresh("Play7");
  dump = fresh.play(150, "", picturesArgs(fresh));
  EXPECT_EQ(pref(dump, "Ao"), 1);
  EXPECT_EQ(pref(dump, "Quan"), 1);
  EXPECT_EQ(pref(dump, "No"), 3);
  EXPECT_EQ(pref(dump, "GiayTrai"), 2);
  EXPECT_EQ(pref(dump, "GiayPhai"), 2);
  EXPECT_EQ(pref(dump, "Dochoi"), 2);

  const auto photos = savedPhotos(dump, fresh);
  ASSERT_EQ(photos.size(), 1u);
  ASSERT_TRUE(photos[0]) << "the saved photo decodes";
  EXPECT_EQ(photos[0]->width(), 480);
  EXPECT_EQ(photos[0]->height(), 640);
  EXPECT_EQ(scenesEntered(dump), (std::vector<std::string>{"Play7", "Home"}));

  // A second launch on the same preference file: the same clothes, without a tap.
  json again = fresh.play(1, "/dev/null");
  for (const auto& [layer, item] : kDressed) EXPECT_EQ(shows(again, layer), item) << layer;
  ASSERT_TRUE(object(again, "Baby/Ao"));
  EXPECT_EQ(object(again, "Baby/Ao")->at("sortingOrder"), 12);
}

}  // namespace
}  // namespace pimble::walkthrough
