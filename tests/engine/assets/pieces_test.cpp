// Pieces placed in a scene: each instance is its own copy of the piece's tree under its own
// name and placement, paths written in the piece stay inside the instance, the scene reaches
// into instances by path, and overrides set fields, placement, components and children.
#include <gtest/gtest.h>

#include "support/scene_fixture.h"

namespace pimble {
namespace {

// Loads the Pieces scene before each test. A failed load leaves the scene name unchanged and puts
// the reason last in the journal, hence the name check with that line as its message. A fatal
// failure in SetUp keeps the test body from running on a missing scene.
class PiecesTest : public SceneLoaderTest {
 protected:
  void SetUp() override {
    SceneLoaderTest::SetUp();
    engine->loadSceneNow("Pieces");
    ASSERT_EQ(engine->sceneName(), "Pieces") << (engine->journal().log.empty() ? "" : engine->journal().log.back());
  }
  // Dereferences the component without a check, so the path must name an object that carries an
  // Everything.
  Everything& everything(const std::string& path) { return *at(path).getComponent<Everything>(); }
};

TEST_F(PiecesTest, EachInstanceIsItsOwnCopyWithItsNameAndPlacement) {
  ASSERT_EQ(engine->roots().size(), 4u);
  EXPECT_EQ(engine->roots()[1]->name(), "Left");
  EXPECT_EQ(engine->roots()[2]->name(), "Right");
  EXPECT_EQ(at("Left").localPosition(), (Vec3{-2, 0, 0})) << "the instance's position replaces the piece's";
  EXPECT_EQ(at("Right").localPosition(), (Vec3{1, 0, 0})) << "without one the piece's stays";
  // Different addresses show that the two instances do not share the piece's objects.
  EXPECT_NE(&at("Left/Egg"), &at("Right/Egg"));
  EXPECT_EQ(everything("Left/Egg").label, "egg");
  EXPECT_TRUE(at("Left/Egg").getComponent<SpriteRenderer>()->enabled());
  EXPECT_EQ(everything("Left/Plume").count, 2) << "a piece inside a piece";
}

TEST_F(PiecesTest, APieceCanBeAnotherPieceWithOverrides) {
  EXPECT_EQ(engine->roots()[3]->name(), "Third");
  EXPECT_EQ(everything("Third/Plume").label, "blue nest");
  // Targets are compared by address, so an equal object in Left or Right would not pass.
  EXPECT_EQ(everything("Third").target.get(), &at("Third/Egg"));
  EXPECT_EQ(everything("Third/Plume").target.get(), &at("Third/Plume"));
}

// Left and Right carry the same paths from the piece, yet each must resolve to its own Egg. The
// last two checks go the other way: Room, outside the instances, refers to an object in one and to
// a component in a nested piece of the other.
TEST_F(PiecesTest, PathsInThePieceStayInsideTheInstanceAndTheSceneReachesIn) {
  EXPECT_EQ(everything("Left").target.get(), &at("Left/Egg")) << "the piece's root name leads to the instance";
  EXPECT_EQ(everything("Right").target.get(), &at("Right/Egg"));
  EXPECT_EQ(everything("Left/Egg").target.get(), &at("Left")) << "relative";
  EXPECT_EQ(everything("Left/Plume").target.get(), &at("Left/Plume")) << "the inner piece's own root";
  ASSERT_EQ(everything("Left").targets.size(), 1u);
  EXPECT_EQ(everything("Left").targets[0].get(), &at("Room")) << "other paths reach the placing scene";
  EXPECT_EQ(everything("Room").target.get(), &at("Left/Egg"));
  EXPECT_EQ(everything("Room").partner.get(), &everything("Right/Plume"));
}

// The overrides are applied to Right, and Left/Plume keeping its label shows that they do not leak
// into the other instance.
TEST_F(PiecesTest, OverridesSetFieldsPlacementComponentsAndChildren) {
  EXPECT_FALSE(at("Right").activeSelf());
  EXPECT_EQ(at("Right/Egg").localPosition(), (Vec3{0, 3, 0}));
  EXPECT_FALSE(at("Right/Egg").getComponent<SpriteRenderer>()->enabled());
  EXPECT_EQ(everything("Right/Egg").label, "big egg");
  EXPECT_EQ(everything("Right/Egg").target.get(), &at("Room")) << "an override's paths are the scene's";
  // The piece's own Egg has no Receiver, as the BadPieceOverrideComponent case in the scene loader
  // tests shows, so this one was added by the override.
  EXPECT_NE(at("Right/Egg").getComponent<Receiver>(), nullptr);
  EXPECT_EQ(everything("Right/Egg/Chick").target.get(), &at("Right"));
  EXPECT_EQ(everything("Right/Plume").label, "blue") << "the scene's override wins over the piece's";
  EXPECT_EQ(everything("Left/Plume").label, "plume");
  // Egg and Plume come from the piece and Twig from the scene, which makes three.
  ASSERT_EQ(at("Right").children().size(), 3u);
  EXPECT_EQ(at("Right").children().back()->name(), "Twig") << "added after the piece's own children";
}

}  // namespace
}  // namespace pimble
