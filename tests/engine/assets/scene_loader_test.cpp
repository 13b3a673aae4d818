// Scene data files become object trees: the good fixture checks every kind of field and
// reference; the broken fixtures each carry one fault that must be named precisely while the
// engine keeps the scene it has.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_data.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/assets/data_check.h"
#include "engine/assets/object_builder.h"
#include "engine/scene/engine.h"
#include "engine/setup/engine_components.h"
#include "engine/scene/object_path.h"
#include "engine/scene/registry.h"
#include "engine/assets/scene_loader.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"
#include "support/scene_fixture.h"

namespace pimble {
namespace {

// Loading reports nothing to the caller, so the scene name is checked first and the last journal
// line explains a failure. That check is fatal because the lookups after it need the tree.
TEST_F(SceneLoaderTest, GoodSceneBuildsTreePlacementsAndActiveFlags) {
  engine->loadSceneNow("Good");
  ASSERT_EQ(engine->sceneName(), "Good") << (engine->journal().log.empty() ? "" : engine->journal().log.back());
  ASSERT_EQ(engine->roots().size(), 2u);
  EXPECT_EQ(engine->roots()[0]->name(), "Room");
  EXPECT_EQ(engine->roots()[1]->name(), "Floor");

  Object& room = at("Room");
  EXPECT_EQ(room.tag(), "Place");
  EXPECT_EQ(room.layer(), 2);
  EXPECT_EQ(room.localPosition(), Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(room.localRotation(), 90);
  EXPECT_EQ(room.localScale(), Vec3(2, 2, 1));
  ASSERT_EQ(room.childCount(), 2u);

  Object& duck = at("Room/Duck");
  // The local offset (1, 0, 0) is doubled to (2, 0, 0) by the room's scale, turned by 90 degrees
  // to (0, 2, 0), then moved by the room's position (1, 2, 3) to give (1, 4, 3). The tolerance
  // below absorbs the rounding of the rotation.
  EXPECT_EQ(duck.localPosition(), Vec3(1, 0, 0));
  EXPECT_NEAR(duck.position().x, 1, 1e-5);  // the room turns and doubles the local offset
  EXPECT_NEAR(duck.position().y, 4, 1e-5);
  EXPECT_NEAR(duck.position().z, 3, 1e-5);
  EXPECT_EQ(duck.child(0)->name(), "Beak");

  Object& shelf = at("Room/Shelf");
  // The shelf's own flag is off, and that keeps its component asleep below.
  EXPECT_FALSE(shelf.activeSelf());
  EXPECT_TRUE(duck.activeInHierarchy());
  // The engine ran the creation calls once the tree arrived: only active objects wake.
  EXPECT_TRUE(duck.getComponent<Everything>()->awoken);
  EXPECT_FALSE(shelf.getComponent<Everything>()->awoken);

  // The enabled flag belongs to each component: Receiver is off while Everything on the same
  // active object is on.
  ASSERT_EQ(duck.components().size(), 2u);
  EXPECT_TRUE(duck.getComponent<Everything>()->enabled());
  EXPECT_FALSE(duck.getComponent<Receiver>()->enabled());
}

// Reads one component whose fields cover the kinds the loader handles, from plain values to lists,
// pictures, sounds and controllers. The fixture file and these numbers must change together.
TEST_F(SceneLoaderTest, GoodSceneReadsEveryFieldKind) {
  engine->loadSceneNow("Good");
  ASSERT_EQ(engine->sceneName(), "Good");
  const Everything& e = *at("Room/Duck").getComponent<Everything>();
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.count, 7);
  EXPECT_FLOAT_EQ(e.speed, 1.5f);
  EXPECT_EQ(e.label, "hello");
  EXPECT_EQ(e.mood, Mood::Cross);
  EXPECT_EQ(e.offset, Vec2(1, 2));
  EXPECT_EQ(e.spot, Vec3(4, 5, 6));
  EXPECT_EQ(e.tint, (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(e.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(e.onDone, "Done");

  ASSERT_TRUE(e.picture);
  // The sheet is 4x2, so this rect is its right half: x from 2 to 4 over the full height.
  EXPECT_EQ(e.picture->rect, (Rect{2, 0, 2, 2}));
  EXPECT_EQ(e.picture->pivot, Vec2(0, 1));
  EXPECT_EQ(e.picture->texture->width(), 4);
  EXPECT_EQ(e.picture->texture->height(), 2);
  ASSERT_EQ(e.frames.size(), 2u);
  // Equal pointers mean the two list entries share one sprite object. The room's renderer below
  // gets the same one, so sharing reaches across objects and components.
  EXPECT_EQ(e.frames[0], e.frames[1]) << "one sprite per picture, loaded once";
  EXPECT_EQ(e.frames[0]->texture->getPixel(0, 0), (Rgba{255, 0, 0, 255}));

  ASSERT_TRUE(e.sound);
  EXPECT_EQ(e.sound->name, "sounds/quack.wav");
  EXPECT_NEAR(e.sound->length, 0.05f, 1e-4);
  ASSERT_TRUE(e.controller);
  // Using at() makes an empty clip list throw and fail the test instead of reading past the end.
  EXPECT_EQ(e.controller->clips.at(0).name, "idle");

  const SpriteRenderer& r = *at("Room").getComponent<SpriteRenderer>();
  EXPECT_EQ(r.sprite, e.frames[0]);
  EXPECT_EQ(r.sortingOrder, 3);
  // 128 of 255 is about 0.502, and the tolerance is tight enough to tell it from a plain 0.5.
  EXPECT_NEAR(r.color.a, 128 / 255.f, 1e-6);

  // Null in the data clears a field that starts set.
  const Everything& onShelf = *at("Room/Shelf").getComponent<Everything>();
  EXPECT_FALSE(onShelf.picture);
  EXPECT_EQ(onShelf.label, "unset");
}

// The trailing notes give the path as written in the data. A leading slash starts at the scene's
// roots, while other paths start at the object holding the field, here Room/Duck: ".." is Room,
// "../Shelf" its sibling and "Beak" its child. Component fields resolve to the component on the
// object found.
TEST_F(SceneLoaderTest, ReferencesResolveByScenePathRelativePathComponentAndTemplate) {
  engine->loadSceneNow("Good");
  ASSERT_EQ(engine->sceneName(), "Good");
  const Everything& e = *at("Room/Duck").getComponent<Everything>();
  EXPECT_EQ(e.target.get(), &at("Room/Shelf"));                                // "/Room/Shelf"
  EXPECT_EQ(e.partner.get(), at("Room/Shelf").getComponent<Everything>());       // {"object": "../Shelf", ...}
  EXPECT_EQ(e.renderer.get(), at("Room").getComponent<SpriteRenderer>());        // ".." by kind
  ASSERT_EQ(e.targets.size(), 3u);
  EXPECT_EQ(e.targets[0].get(), &at("Room/Duck/Beak"));                          // "Beak"
  Object* bubble = bubbleTemplate();
  ASSERT_NE(bubble, nullptr);
  // The list entry and the spawn field below lead to the same template object, so a template is
  // built once and shared by its references.
  EXPECT_EQ(e.targets[1].get(), bubble);
  // A null entry keeps its place in the list, so the size stays three and later indexes would not
  // shift.
  EXPECT_EQ(e.targets[2].get(), nullptr);
  EXPECT_EQ(e.spawn.get(), bubble);
  // Templates live outside the scene.
  EXPECT_EQ(engine->find("Bubble"), nullptr);
  // The template has been built but its creation calls have not run; those come with its clones,
  // as the next test checks.
  EXPECT_FALSE(bubble->getComponent<Everything>()->awoken);
}

// References inside a template must follow the copy. If they were copied as they stand, both
// clones would point at the template's Shine, and changing one bubble would change the shared
// original.
TEST_F(SceneLoaderTest, TemplateClonesPointAtTheirOwnParts) {
  engine->loadSceneNow("Good");
  Object* spawn = at("Room/Duck").getComponent<Everything>()->spawn.get();
  ASSERT_NE(spawn, nullptr);
  Object& a = engine->instantiate(*spawn, Vec3(5, 0, 0));
  Object& b = engine->instantiate(*spawn, Vec3(-5, 0, 0));
  // Two clones are made before either is checked, so a reference from one into the other would
  // show up too.
  for (Object* clone : {&a, &b}) {
    EXPECT_EQ(clone->name(), "Bubble");
    EXPECT_EQ(clone->tag(), "Bubble");
    Everything* e = clone->getComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->target.get(), clone->findChild("Shine"));
    // The partner field refers to the component that holds it, so in a clone it must come back to
    // the clone's own component.
    EXPECT_EQ(e->partner.get(), e);
    EXPECT_TRUE(e->awoken);
  }
  EXPECT_EQ(a.position(), Vec3(5, 0, 0));
  // Cloning must leave the template's references alone, or the next clone would start from wrong
  // ones.
  EXPECT_EQ(spawn->getComponent<Everything>()->target.get(), spawn->findChild("Shine"));
}

// The scene name serves as file name, as scene to load and as test name, so it has to be unique
// and made of letters and digits.
struct BrokenCase {
  const char* scene;
  std::vector<std::string> expected;  // lines, or the start of lines, that the error must hold
};

// SceneLoaderTest is already a test fixture, so the parameter comes in through the interface
// class. TestWithParam would bring in a second Test base.
class BrokenSceneTest : public SceneLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

// Tells whether some line of the text begins with the fixture folder, a slash and the prefix.
// Matching at line starts keeps a fault quoted in the middle of another message from counting.
bool holdsLineStarting(const std::string& text, const std::string& prefix) {
  size_t start = 0;
  // The bound includes the text's size, so the empty piece after a final newline is still looked
  // at; the search for a newline then finds none and the loop ends. For "a\nb" the lines start at
  // 0 and 2.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (line.rfind(kFixture + "/" + prefix, 0) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// Checks each fault twice. Building directly yields the error text and must hand back no half-made
// roots; loading through the engine must then log exactly that text and leave the Good scene in
// place.
TEST_P(BrokenSceneTest, NamesFileObjectAndFieldAndKeepsTheCurrentScene) {
  const BrokenCase& c = GetParam();
  engine->loadSceneNow("Good");
  ASSERT_EQ(engine->sceneName(), "Good");
  // The address is kept so that a reload of an equal Good scene could not pass for the scene
  // having stayed.
  Object* before = &at("Room/Duck");

  std::vector<std::unique_ptr<Object>> roots;
  const std::string error = scenes->build(*engine, c.scene, roots);
  EXPECT_TRUE(roots.empty());
  // Looks for the expected lines in any order and lets further ones pass, so a case need not list
  // the whole error.
  for (const std::string& line : c.expected) EXPECT_TRUE(holdsLineStarting(error, line)) << line << "\nin:\n" << error;

  engine->loadSceneNow(c.scene);
  EXPECT_EQ(engine->sceneName(), "Good");
  EXPECT_EQ(&at("Room/Duck"), before);
  EXPECT_EQ(before->getComponent<Everything>()->label, "hello");
  ASSERT_FALSE(engine->journal().log.empty());
  EXPECT_EQ(engine->journal().log.back(), "scene not loaded: " + error);
}

// Expected lines are prefixes: BadSyntax stops after "column " and so leaves the column open.
// BadSeveral lists four lines because loading gathers the faults of a scene instead of stopping at
// the first. BadTemplate needs two, one for the field that uses the template and one for the fault
// in the template's own file. BadPieceCycle spells out the chain of pieces that leads back to the
// start.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"BadUnknownComponent",
                   {"scenes/BadUnknownComponent.json: object \"Room/Duck\": components[0]: unknown component class "
                    "\"Everythin\""}},
        BrokenCase{"BadUnknownField",
                   {"scenes/BadUnknownField.json: object \"Room/Duck\": Everything.colour: unknown field"}},
        BrokenCase{"BadWrongType",
                   {"scenes/BadWrongType.json: object \"Room/Duck\": Everything.label: expected text, got an integer"}},
        BrokenCase{"BadDanglingReference",
                   {"scenes/BadDanglingReference.json: object \"Room/Duck\": Everything.target: no object "
                    "\"/Room/Goose\""}},
        BrokenCase{"BadMissingSprite",
                   {"scenes/BadMissingSprite.json: object \"Room/Duck\": Everything.picture: missing picture file "
                    "\"art/missing.png\""}},
        BrokenCase{"BadSyntax", {"scenes/BadSyntax.json: line 3, column "}},
        BrokenCase{"BadMessage",
                   {"scenes/BadMessage.json: object \"Room/Duck\": Everything.onDone: no component of \"Room/Duck\" "
                    "has a method \"Dance\""}},
        BrokenCase{"BadAnimationEvent",
                   {"scenes/BadAnimationEvent.json: object \"Room/Duck\": Everything.controller: animation event "
                    "\"Jump\""}},
        BrokenCase{"BadTemplate",
                   {"scenes/BadTemplate.json: object \"Room/Duck\": Everything.spawn: template \"BrokenBubble\" has "
                    "errors",
                    "templates/BrokenBubble.json: object \"BrokenBubble\": Everything.speeed: unknown field"}},
        BrokenCase{"BadSeveral",
                   {"scenes/BadSeveral.json: object \"Room\": position: expected a list",
                    "scenes/BadSeveral.json: object \"Room\": components[0]: unknown component class \"Nothing\"",
                    "scenes/BadSeveral.json: object \"Duck\": Everything.count: expected an integer, got a number",
                    "scenes/BadSeveral.json: object \"Duck\": Everything.colour: unknown field"}},
        // Pieces: faults of an instance name the instance (by its own name) and the path inside
        // it; faults of the piece's own data say which piece they come from.
        BrokenCase{"BadPieceOverridePath",
                   {"scenes/BadPieceOverridePath.json: object \"Nest\": overrides \"Egg/Yolk\": no object "
                    "\"Egg/Yolk\" in piece \"Nest\" (\"Nest/Egg\" has no child \"Yolk\")"}},
        BrokenCase{"BadPieceOverrideKind",
                   {"scenes/BadPieceOverrideKind.json: object \"Left\": overrides \"Egg\": Everything.count: "
                    "expected an integer, got text"}},
        BrokenCase{"BadPieceOverrideComponent",
                   {"scenes/BadPieceOverrideComponent.json: object \"Nest\": overrides \"Egg\": Receiver: no "
                    "Receiver on \"Nest/Egg\" in piece \"Nest\""}},
        BrokenCase{"BadPieceCycle",
                   {"scenes/BadPieceCycle.json: object \"Loop/LoopBack\": children[0]: piece \"Loop\" places "
                    "itself (Loop -> LoopBack -> Loop) (in piece \"LoopBack\")"}},
        BrokenCase{"BadPieceMissing",
                   {"scenes/BadPieceMissing.json: objects[0]: \"piece\": no piece \"Nowhere\" (no file "
                    "pieces/Nowhere.json)"}},
        BrokenCase{"BadPieceOutside",
                   {"scenes/BadPieceOutside.json: object \"Far\" (in piece \"Nest\"): Everything.targets: "
                    "element 0: no object \"/Room\" at the root"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.scene); });

// Scenes too large to keep as fixtures, written for the test: a tree nested far too deep (which
// would overflow the stack walking its paths) and a pile of colliders on one spot (whose contact
// search would ask for gigabytes). The data check refuses each with a line, and loading it at run
// time refuses it with the same line, keeping the scene there is.
TEST(OversizedScenes, AreRefusedAlikeByTheCheckAndAtRunTime) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time from writing into each other's
  // folder.
  const fs::path dir = fs::path(::testing::TempDir()) / ("pimble-oversized-" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  // Wraps the given objects in a scene file. The stream is a temporary, so it is flushed and
  // closed at the end of the statement, before anything reads the file.
  const auto write = [&](const std::string& scene, const std::string& objects) {
    std::ofstream(dir / "scenes" / (scene + ".json")) << R"({"objects": [)" << objects << "]}";
  };
  write("Calm", R"({"name": "Room"})");
  std::string deep;
  // Far beyond the depth limit, so that code which recursed before checking the depth would run
  // out of stack. The text is put together in flat loops, openings first and closings last, which
  // needs no recursion here.
  constexpr int kNesting = 100'000;
  for (int i = 0; i < kNesting; ++i) deep += R"({"name": "n", "children": [)";
  deep += R"({"name": "leaf"})";
  for (int i = 0; i < kNesting; ++i) deep += "]}";
  write("Deep", deep);
  std::string fine = R"({"name": "n"})";
  // Starts from one object and wraps it kMaxObjectDepth - 1 times, so the tree is exactly as deep
  // as allowed. With the limit of 32 named in the message, that is 31 wraps around the first
  // object.
  for (int i = 1; i < kMaxObjectDepth; ++i) fine = R"({"name": "n", "children": [)" + fine + "]}";
  write("DeepButFine", fine);
  std::string pile;
  constexpr int kMostColliders = 4096;
  // Counting from 0 up to and including 4096 gives 4097 colliders, one more than the limit. The
  // comma goes before each entry but the first.
  for (int i = 0; i <= kMostColliders; ++i)
    pile += std::string(i ? "," : "") + R"({"name": "c", "components": [{"type": "BoxCollider2D", "isTrigger": true}]})";
  write("Pile", pile);

  auto registry = fixtureRegistry();
  const std::vector<std::string> problems = checkData(dir.string(), *registry);
  // Four scenes were written and two must be refused: Calm and DeepButFine add no line. The checks
  // below rely on Deep being reported before Pile.
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("scenes/Deep.json: object \"n"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("nested more than 32 deep"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("scenes/Pile.json: 4097 colliders; a scene may hold at most 4096"), std::string::npos)
      << problems[1];

  EngineServices s;
  s.registry = registry;
  // The library is held in a local pointer as well as in the services, because the services are
  // moved into the engine and the library is needed again at the end.
  auto assets = std::make_shared<AssetLibrary>(dir.string());
  s.assets = assets;
  s.scenes = std::make_shared<DataSceneSource>(dir.string(), assets);
  Engine engine(std::move(s));
  // The deepest allowed tree must also load at run time, so that the check and the loader agree on
  // both sides of the limit.
  engine.loadSceneNow("DeepButFine");
  EXPECT_EQ(engine.sceneName(), "DeepButFine");
  // Puts a known small scene in place, so that a refused load shows as the name staying "Calm".
  engine.loadSceneNow("Calm");
  for (const auto& [scene, problem] : {std::pair{"Deep", problems[0]}, {"Pile", problems[1]}}) {
    engine.loadSceneNow(scene);
    EXPECT_EQ(engine.sceneName(), "Calm");
    // The logged line must equal the data check's own, prefix aside, so a fault reads the same in
    // both places.
    EXPECT_EQ(engine.journal().log.back(), "scene not loaded: " + problem);
  }
  // The library outlives the engine here, since its pointer was declared first, so this call is
  // made while the engine it names still exists.
  assets->releaseEngine(engine);
  fs::remove_all(dir);
}

TEST_F(SceneLoaderTest, UnknownSceneNamesAreNotThere) {
  EXPECT_TRUE(scenes->has("Good"));
  EXPECT_FALSE(scenes->has("Nowhere"));
  // The path leads back to the existing Good file, but a scene is known by its plain name. An
  // empty name is refused as well.
  EXPECT_FALSE(scenes->has("../scenes/Good"));
  EXPECT_FALSE(scenes->has(""));
  engine->loadSceneNow("Good");
  engine->loadSceneNow("Nowhere");
  EXPECT_EQ(engine->sceneName(), "Good");
}

// Runs the check over the whole fixture folder, sound and broken files together. The lines are
// joined into one text because these searches ask whether a file is mentioned at all, not in which
// line.
TEST(DataCheck, ReportsEveryBrokenFileOnceAndNothingForSoundOnes) {
  auto registry = fixtureRegistry();
  const std::vector<std::string> problems = checkData(kFixture, *registry);
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  for (const char* file : {"BadUnknownComponent", "BadUnknownField", "BadWrongType", "BadDanglingReference",
                           "BadMissingSprite", "BadSyntax", "BadMessage", "BadAnimationEvent", "BadTemplate",
                           "BadSeveral", "BadPieceCycle", "BadPieceOutside"})
    EXPECT_NE(all.find("/scenes/" + std::string(file) + ".json: "), std::string::npos) << file << "\n" << all;
  EXPECT_EQ(all.find("/scenes/Good.json"), std::string::npos) << all;
  EXPECT_EQ(all.find("/templates/Bubble.json"), std::string::npos) << all;
  // Pieces are checked where scenes place them; one placed nowhere is checked on its own.
  EXPECT_EQ(all.find("/scenes/Pieces.json"), std::string::npos) << all;
  EXPECT_NE(all.find(kFixture + "/pieces/Lonely.json: object \"Lonely\" (in piece \"Lonely\"): Everything.speeed: unknown field"),
            std::string::npos) << all;
  EXPECT_EQ(all.find("/pieces/Nest.json"), std::string::npos) << all;
  const std::string templateFault = kFixture + "/templates/BrokenBubble.json: object \"BrokenBubble\": Everything.speeed";
  // The broken template can be reached as a file of its own and through the BadTemplate scene that
  // spawns it, but its fault must be listed once.
  EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                          [&](const std::string& p) { return p.rfind(templateFault, 0) == 0; }),
            1);
}

// The art folder holds pictures and no scenes folder. The one problem names the path that was
// looked for, not the folder passed in.
TEST(DataCheck, AFolderWithoutScenesIsAProblem) {
  auto registry = fixtureRegistry();
  const std::vector<std::string> problems = checkData(kFixture + "/art", *registry);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], kFixture + "/art/scenes: no such folder");
}

// Each case sets either the expected path or the error and leaves the other null; the test picks
// its branch by whether the expected path is set.
struct PathCase {
  const char* path;
  const char* from;      // object the path starts from
  const char* expected;  // path of the object found, or null
  const char* error;     // part of the error when nothing is found
};

// Shown in test names and failures as the path and where it starts, not as raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << "\"" << c.path << "\" from " << c.from; }

class ObjectPathTest : public ::testing::TestWithParam<PathCase> {};

// Builds the tree A with children B and D, C under B, and a second root E, then resolves one path
// from the given start.
TEST_P(ObjectPathTest, Resolves) {
  auto registry = fixtureRegistry();
  EngineServices s;
  s.registry = registry;
  Engine engine(std::move(s));
  Object& a = engine.createObject("A");
  Object& b = a.addChild("B");
  b.addChild("C");
  a.addChild("D");
  engine.createObject("E");
  std::vector<Object*> roots;
  // These are borrowed pointers; the engine keeps ownership and must outlive their use.
  for (const auto& r : engine.roots()) roots.push_back(r.get());

  const PathCase& c = GetParam();
  // A is handled apart because the lookup searches below A and would not find A itself.
  Object* from = std::string(c.from) == "A" ? &a : a.findChild(c.from);
  std::string error;
  Object* found = resolveObjectPath(roots, from, c.path, error);
  if (c.expected) {
    ASSERT_NE(found, nullptr) << error;
    EXPECT_EQ(found->path(), c.expected);
  } else {
    EXPECT_EQ(found, nullptr);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// From B, "../D" goes up to A and down to D. "../../E" fails although E exists: A is a root, so
// the second step has nowhere to go, and another root is reached with a leading slash. "B/X" names
// the last object it reached, A/B, in its error. A doubled slash counts as an empty name and is
// refused, not skipped.
INSTANTIATE_TEST_SUITE_P(Paths, ObjectPathTest,
                         ::testing::Values(PathCase{"/A/B/C", "D", "A/B/C", nullptr},
                                           PathCase{"/E", "D", "E", nullptr},
                                           PathCase{"C", "B", "A/B/C", nullptr},
                                           PathCase{"../D", "B", "A/D", nullptr},
                                           PathCase{".", "B", "A/B", nullptr},
                                           PathCase{"../../E", "B", nullptr, "goes above the root"},
                                           PathCase{"/F", "B", nullptr, "no object \"/F\""},
                                           PathCase{"B/X", "A", nullptr, "\"A/B\" has no child \"X\""},
                                           PathCase{"B//C", "A", nullptr, "empty name"},
                                           PathCase{"", "A", nullptr, "empty object path"}));

}  // namespace
}  // namespace pimble
