// The photo's render target in scene data: a size within bounds makes a blank picture.
#include <gtest/gtest.h>

#include "photo/render_texture.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

using nlohmann::json;

// Nothing but plain values is read here.
class NoAssets : public DataContext {
 public:
  // The comma expression stores the error text and then returns null, so a reader that asked for
  // an object would get a failure, not an empty success.
  Object* object(const json&, std::string& e) override { return e = "none", nullptr; }
  Component* component(const json&, const std::string&, bool (*)(const Component*), std::string& e) override {
    return e = "none", nullptr;
  }
  std::shared_ptr<Sprite> sprite(const json&, std::string& e) override { return e = "none", nullptr; }
  std::shared_ptr<AudioClip> clip(const json&, std::string& e) override { return e = "none", nullptr; }
  std::shared_ptr<AnimatorController> controller(const json&, std::string& e) override { return e = "none", nullptr; }
};

// `read` returns an error text that is empty on success. Zero, a side of 5000, a fraction, a
// missing side and a list in place of an object must each give a text.
TEST(RenderTargetData, ASizeWithinBoundsMakesABlankPicture) {
  struct Case {
    const char* data;
    bool reads;
  } cases[] = {
      {R"({"width": 480, "height": 640})", true}, {R"({"width": 0, "height": 640})", false},
      {R"({"width": 5000, "height": 10})", false}, {R"({"width": 4.5, "height": 10})", false},
      {R"({"width": 10})", false},                 {R"([480, 640])", false},
  };
  NoAssets ctx;
  for (const Case& c : cases) {
    RenderTexture target;
    EXPECT_EQ(FieldTraits<RenderTexture>::read(target, json::parse(c.data), ctx).empty(), c.reads) << c.data;
  }
  // Starts from a fresh target, so the texture checked below can have come from this one read
  // alone.
  RenderTexture target;
  FieldTraits<RenderTexture>::read(target, json::parse(R"({"width": 480, "height": 640})"), ctx);
  ASSERT_TRUE(target);
  EXPECT_EQ(target.texture->width(), 480);
  EXPECT_EQ(target.texture->height(), 640);
}

}  // namespace
}  // namespace pimble
