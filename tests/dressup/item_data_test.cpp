// Scene data for the dress-up items: what reads, and the one-line error for what does not.
#include <gtest/gtest.h>

#include "dressup/layer_custom.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

using nlohmann::json;

// Resolves any sprite name to a tiny picture of that name; nothing else is asked for here.
class Pictures : public DataContext {
 public:
  // The comma expression stores the error text and then yields null, so one statement both
  // explains the failure and returns it. The other refusing overrides use the same form.
  Object* object(const json&, std::string& e) override { return e = "no objects here", nullptr; }
  Component* component(const json&, const std::string&, bool (*)(const Component*), std::string& e) override {
    return e = "no components here", nullptr;
  }
  std::shared_ptr<Sprite> sprite(const json& ref, std::string& e) override {
    if (!ref.is_string()) return e = "expected a picture", nullptr;
    auto s = Sprite::make(std::make_shared<Texture>(1, 1));
    // The sprite carries the reference text as its name, so a test can tell which picture was
    // asked for without loading one.
    s->name = ref.get<std::string>();
    return s;
  }
  std::shared_ptr<AudioClip> clip(const json&, std::string& e) override { return e = "no sounds here", nullptr; }
  std::shared_ptr<AnimatorController> controller(const json&, std::string& e) override {
    return e = "no controllers here", nullptr;
  }
};

// The reader returns its error text, so an empty string means success. An item without a type
// still reads, and a misspelt key is reported by name even though mysprite is then absent as well.
TEST(ItemData, ReadsItemsAndEmptyEntriesAndNamesWhatIsWrong) {
  struct Case {
    const char* data;
    const char* error;  // "" when it reads
  } cases[] = {
      {R"({"type": 1, "mysprite": "art/a.svg"})", ""},
      {R"(null)", ""},
      {R"({"mysprite": "art/a.svg"})", ""},
      {R"({"type": 4, "mysprite": "art/a.svg"})", "item type must be 0 (Tren), 1 (Duoi), 2 (None) or 3 (SetImageDefault)"},
      {R"({"type": 0, "sprite": "art/a.svg"})", "unknown item key \"sprite\""},
      {R"({"type": 0, "mysprite": 3})", "mysprite: expected a picture"},
      {R"("art/a.svg")", "expected an item or null, got text"},
  };
  Pictures ctx;
  for (const Case& c : cases) {
    // A fresh item for each row keeps the result of one read from reaching the next.
    std::optional<LayerCustom> item;
    EXPECT_EQ(FieldTraits<std::optional<LayerCustom>>::read(item, json::parse(c.data), ctx), c.error) << c.data;
  }
  // The table compares error texts alone, so the values that were read are checked here: 1 becomes
  // Duoi, and the picture comes through the context.
  std::optional<LayerCustom> item;
  ASSERT_EQ(FieldTraits<std::optional<LayerCustom>>::read(item, json::parse(R"({"type": 1, "mysprite": "art/a.svg"})"), ctx), "");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->type, LayerCustom::Type::Duoi);
  EXPECT_EQ(item->mysprite->name, "art/a.svg");
}

}  // namespace
}  // namespace pimble
