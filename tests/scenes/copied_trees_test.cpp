// What several scenes share is a piece they place (data/pieces), not a copy in each scene file,
// so a change to it is made once: no large object tree appears identically in two scene files.
// Small trees (a background, a plain button, an empty anchor) may repeat.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Longest tree allowed in two scene files, in characters written on one line.
constexpr size_t kLongestCopy = 1500;

// The commas and colons of `value`, each written with a space after it.
size_t separators(const json& value) {
  size_t count = 0;
  if (value.is_object() && !value.empty()) count += 2 * value.size() - 1;
  if (value.is_array() && !value.empty()) count += value.size() - 1;
  if (value.is_structured())
    for (const json& inner : value) count += separators(inner);
  return count;
}

size_t writtenLength(const json& tree) { return tree.dump().size() + separators(tree); }

struct Copies {
  std::string name;
  size_t length = 0;
  std::set<std::string> files;
};

// Every object tree of a scene file: the entries of its object lists and of every list of
// children in them, in overrides too.
void collect(const json& value, const std::string& file, std::map<std::string, Copies>& trees) {
  if (!value.is_structured()) return;
  if (value.is_object())
    for (const char* list : {"objects", "children"})
      if (value.contains(list) && value[list].is_array())
        for (const json& tree : value[list]) {
          const size_t length = writtenLength(tree);
          if (length <= kLongestCopy) continue;
          Copies& copies = trees[tree.dump()];
          copies.name = tree.value("name", tree.value("piece", std::string("(unnamed)")));
          copies.length = length;
          copies.files.insert(file);
        }
  for (const json& inner : value) collect(inner, file, trees);
}

TEST(SceneFiles, CopyNoLargeObjectTreeFromEachOther) {
  std::map<std::string, Copies> trees;
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(PIMBLE_GAME_DATA_DIR) / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    ASSERT_TRUE(in) << entry.path();
    collect(json::parse(in), entry.path().filename().string(), trees);
    ++files;
  }
  ASSERT_GT(files, 1u);
  for (const auto& [text, copies] : trees) {
    std::string where;
    for (const std::string& file : copies.files) where += " " + file;
    EXPECT_EQ(copies.files.size(), 1u) << "\"" << copies.name << "\" (" << copies.length
                                       << " characters) is copied in" << where << ": make it a piece they place";
  }
}

TEST(SceneFiles, TreeLengthCountsWhatTheFileShowsOnOneLine) {
  EXPECT_EQ(writtenLength(json::parse(R"({"name": "A", "position": [0, 1], "children": []})")),
            std::string(R"({"children": [], "name": "A", "position": [0, 1]})").size());
}

}  // namespace
}  // namespace pimble
