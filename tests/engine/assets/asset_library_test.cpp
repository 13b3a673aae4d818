// The asset library: pictures through pluggable decoders, sprites cut from them, sound clips,
// and the checks that keep data paths inside the data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_data.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

// The tests build expected file paths by adding "/" and the data path to this prefix, so it must
// end without a slash.
const std::string kFixture = std::string(PIMBLE_TEST_DATA_DIR) + "/scenes_fixture";

// The decoder is registered as ".SVG" and serves "shape.svg", so neither the case nor the leading
// dot of an extension matters. The picture is asked for once as plain text and once as an object
// with its own pivot: both sprites share one texture, and the recorded calls prove it was decoded
// a single time.
TEST(AssetLibrary, PluggedDecoderServesItsExtensionOnceAtTheRequestedScale) {
  AssetLibrary assets(kFixture);
  std::vector<std::pair<std::string, float>> calls;
  assets.setImageDecoder(".SVG", [&](const std::string& file, float ppu) {
    calls.emplace_back(file, ppu);
    return std::make_shared<Texture>(3, 2);
  });
  std::string error;
  auto a = assets.sprite("art/shape.svg", error);
  auto b = assets.sprite(nlohmann::json{{"texture", "art/shape.svg"}, {"pivot", {0, 0}}}, error);
  ASSERT_TRUE(a && b) << error;
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, kFixture + "/art/shape.svg");
  EXPECT_FLOAT_EQ(calls[0].second, Sprite::kPixelsPerUnit);
  EXPECT_EQ(a->texture, b->texture);
  // Without a "rect" the sprite covers the whole picture, here the 3x2 texture the stub returned.
  EXPECT_EQ(a->rect, (Rect{0, 0, 3, 2}));
  EXPECT_EQ(b->pivot, Vec2(0, 0));
}

// The name becomes the test's suffix, so it must be unique and made of letters and digits. The
// error is a fragment of the message, which leaves the rest of the wording free to change.
struct SpriteFault {
  const char* name;
  nlohmann::json ref;
  const char* error;
};

class SpriteFaults : public ::testing::TestWithParam<SpriteFault> {};

TEST_P(SpriteFaults, AreRefusedWithAReason) {
  AssetLibrary assets(kFixture);
  std::string error;
  EXPECT_EQ(assets.sprite(GetParam().ref, error), nullptr);
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// The path that leaves the data folder leads straight back into it, yet it is refused: the rule
// looks at how the path is written, not where it ends up. In RectOutside, x 3 plus width 2 reaches
// 5 in a picture 4 wide. A rect of zero width counts as outside too. The svg file that loads in
// the test above fails here because decoders belong to one library object, and this one had none
// plugged in.
INSTANTIATE_TEST_SUITE_P(
    Sprites, SpriteFaults,
    ::testing::Values(
        SpriteFault{"Missing", "art/none.png", "missing picture file \"art/none.png\""},
        SpriteFault{"NoDecoder", "art/shape.svg", "no decoder"},
        SpriteFault{"LeavesDataFolder", "../scenes_fixture/art/dot.png", "stay inside"},
        SpriteFault{"Absolute", "/etc/passwd.png", "stay inside"},
        SpriteFault{"NotAPicture", "sounds/quack.wav", "no decoder"},
        SpriteFault{"RectOutside", {{"texture", "art/sheet.png"}, {"rect", {3, 0, 2, 2}}}, "outside its 4x2 picture"},
        SpriteFault{"EmptyRect", {{"texture", "art/sheet.png"}, {"rect", {0, 0, 0, 2}}}, "outside"},
        SpriteFault{"ShortRect", {{"texture", "art/sheet.png"}, {"rect", {0, 0, 1}}}, "\"rect\": expected a list of 4"},
        SpriteFault{"UnknownKey", {{"texture", "art/sheet.png"}, {"pivto", {0, 0}}}, "unknown key \"pivto\""},
        SpriteFault{"NoTexture", {{"rect", {0, 0, 1, 1}}}, "\"texture\""},
        SpriteFault{"BadScale", {{"texture", "art/dot.png"}, {"pixelsPerUnit", 0}}, "positive"},
        SpriteFault{"Number", 5, "expected a picture path"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetLibrary, CorruptPictureIsAnError) {
  AssetLibrary assets(kFixture);
  std::string error;
  // A WAV file renamed .png must fail to decode, not crash.
  assets.setImageDecoder("wav", [](const std::string& file, float) -> std::shared_ptr<Texture> { return nullptr; });
  // The stub claims wav files and returns null. That must be told apart from having no decoder,
  // which is the error this same path gives when nothing is plugged in.
  EXPECT_EQ(assets.sprite("sounds/quack.wav", error), nullptr);
  EXPECT_NE(error.find("cannot be decoded"), std::string::npos) << error;
}

TEST(AssetLibrary, ClipsAreLoadedOnceWithTheirLength) {
  AssetLibrary assets(kFixture);
  std::string error;
  auto a = assets.clip("sounds/quack.wav", error);
  ASSERT_TRUE(a) << error;
  // Comparing the pointers shows that the second request returns the same clip object, not an
  // equal copy.
  EXPECT_EQ(a, assets.clip("sounds/quack.wav", error));
  EXPECT_EQ(a->name, "sounds/quack.wav");
  EXPECT_EQ(a->path, kFixture + "/sounds/quack.wav");
  EXPECT_NEAR(a->length, 0.05f, 1e-4);

  EXPECT_EQ(assets.clip("sounds/none.wav", error), nullptr);
  EXPECT_NE(error.find("missing sound file"), std::string::npos) << error;
  // This path names a picture, so the reason must be the format and not a missing file.
  EXPECT_EQ(assets.clip("art/dot.png", error), nullptr);
  EXPECT_NE(error.find("not a WAV or Ogg"), std::string::npos) << error;
}

TEST(AssetLibrary, ControllersAreLoadedOnceAndTheirFaultsNamed) {
  AssetLibrary assets(kFixture);
  std::string error;
  auto duck = assets.controller("anim/duck.json", error);
  ASSERT_TRUE(duck) << error;
  EXPECT_EQ(duck, assets.controller("anim/duck.json", error));
  ASSERT_EQ(duck->clips.size(), 1u);
  EXPECT_EQ(animatorEventMethods(*duck), std::vector<std::string>{"Wiggle"});

  EXPECT_EQ(assets.controller("anim/broken.json", error), nullptr);
  // Searching backwards from position 0 matches at the very start or not at all, so this is a
  // prefix test. The message opens with the controller and its clip, and the cause from the
  // picture loader follows.
  EXPECT_EQ(error.rfind("animation controller \"anim/broken.json\": clip", 0), 0u) << error;
  EXPECT_NE(error.find("missing picture file \"art/none.png\""), std::string::npos) << error;
  EXPECT_EQ(assets.controller("anim/none.json", error), nullptr);
  EXPECT_NE(error.find("missing animation controller file"), std::string::npos) << error;
}

// BrokenBubble is listed although its data has a fault, so a listed name is no promise that the
// template builds.
TEST(AssetLibrary, TemplatesAreListedByName) {
  AssetLibrary assets(kFixture);
  EXPECT_EQ(assets.templateNames(), (std::vector<std::string>{"BrokenBubble", "Bubble"}));
  EXPECT_TRUE(assets.hasTemplate("Bubble"));
  // The path would lead back to the real Bubble file, but a template is known by its plain name
  // alone.
  EXPECT_FALSE(assets.hasTemplate("../templates/Bubble"));
  EXPECT_FALSE(assets.hasTemplate("Nothing"));
}

}  // namespace
}  // namespace pimble
