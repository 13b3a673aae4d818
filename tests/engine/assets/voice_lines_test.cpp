// The baby's lines: the library gathers a line's takes and wordless sound from the data folder,
// each language hears its own take, the wordless sound where it has none, and the data check
// names every line a language could not hear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/assets/voice_lines.h"
#include "engine/core/text_table.h"
#include "engine/media/audio_clip.h"

namespace pimble {
namespace {

// Runs the voice line code on a small data folder with known gaps. The library turns a line's name
// into one clip that carries its takes, and takeIn picks from that clip by language. The three
// sounds behind hello differ in length, so a measured length shows which file was read. Faulty
// tables go straight to VoiceLines::fromJson, and checkVoiceLines must give exactly the expected
// list.
const std::string kFixture = std::string(PIMBLE_TEST_DATA_DIR) + "/voice_fixture";

TEST(VoiceLines, EachLanguageHearsItsTakeElseTheWordlessSoundElseEnglish) {
  AssetLibrary assets(kFixture);
  std::string error;
  const std::shared_ptr<const AudioClip> hello = assets.clip("sounds/hello.ogg", error);
  const std::shared_ptr<const AudioClip> bye = assets.clip("sounds/bye.ogg", error);
  ASSERT_TRUE(hello && bye) << error;
  EXPECT_EQ(hello->name, "sounds/hello.ogg");  // what the scenes asked for, in every language
  // The name stays the one asked for, while path and length come from the English take.
  EXPECT_EQ(hello->path, kFixture + "/sounds/voice/en/hello.ogg");
  EXPECT_NEAR(hello->length, 0.2f, 1e-3);

  struct Case {
    // A reference, so each case points at hello or bye above, which outlive the array.
    const std::shared_ptr<const AudioClip>& clip;
    const char* language;
    const char* heard;
    float length;
  };
  const Case cases[] = {
      {hello, "en", "sounds/voice/en/hello.ogg", 0.2f},
      {hello, "es", "sounds/voice/es/hello.ogg", 0.3f},
      {hello, "fr", "sounds/voice/wordless/giggle.ogg", 0.1f},  // no French take: the giggle
      {bye, "fr", "sounds/voice/fr/bye.ogg", 0.25f},
      {bye, "es", "sounds/voice/en/bye.ogg", 0.2f},  // neither a take nor a wordless sound
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip->name + " in " + c.language);
    const std::shared_ptr<const AudioClip> heard = takeIn(c.clip, c.language);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->name, c.heard);
    EXPECT_NEAR(heard->length, c.length, 1e-3);
  }
}

TEST(VoiceLines, ALineWithNothingToPlayOrABrokenTableIsAnError) {
  AssetLibrary assets(kFixture);
  std::string error;
  // The failure comes when the clip is loaded, not later when a language is picked.
  EXPECT_EQ(assets.clip("sounds/mute.ogg", error), nullptr);
  EXPECT_NE(error.find("has no take and no wordless sound"), std::string::npos) << error;

  const struct {
    nlohmann::json doc;
    const char* error;
  } faults[] = {
      {nlohmann::json::array(), "expected {\"lines\""},
      {{{"lines", {{"../x.ogg", {{"line", "x"}}}}}}, "not a path inside the data folder"},
      {{{"lines", {{"sounds/x.ogg", {{"line", "../x"}}}}}}, "\"line\": expected a name"},
      {{{"lines", {{"sounds/x.ogg", {{"line", "x"}, {"wordles", "yay"}}}}}}, "unknown key \"wordles\""},
  };
  for (const auto& f : faults) {
    std::string e;
    // One bad entry leaves the table without lines, and the message must name the fault.
    EXPECT_TRUE(VoiceLines::fromJson(f.doc, e).lines().empty());
    EXPECT_NE(e.find(f.error), std::string::npos) << e;
  }
}

TEST(VoiceLines, TheCheckNamesEveryLineALanguageCannotHear) {
  std::string error;
  const TextTable texts = TextTable::fromFile(kFixture + "/texts.json", error);
  ASSERT_TRUE(error.empty()) << error;
  const std::string f = "sounds/voice/lines.json: ";
  // Grouped by line; within a line the words come first, then the wordless sound, then the takes
  // by language. The gap for bye in es is listed even though takeIn would fall back to the English
  // take. Any file added to or removed from the fixture can change this list.
  const std::vector<std::string> expected = {
      f + "\"sounds/broken.ogg\": take sounds/voice/fr/broken.ogg is not a WAV or Ogg Vorbis file with sound in it",
      f + "\"sounds/bye.ogg\": no take in \"es\" (sounds/voice/es/bye.ogg) and no wordless sound",
      f + "\"sounds/mute.ogg\": no words: data/texts.json has no \"voice.mute\" in English",
      f + "\"sounds/mute.ogg\": wordless sound sounds/voice/wordless/hum.ogg is missing or not a WAV or Ogg Vorbis file",
      f + "\"sounds/mute.ogg\": no take in \"en\" (sounds/voice/en/mute.ogg) and no wordless sound",
      f + "\"sounds/mute.ogg\": no take in \"es\" (sounds/voice/es/mute.ogg) and no wordless sound",
      f + "\"sounds/mute.ogg\": no take in \"fr\" (sounds/voice/fr/mute.ogg) and no wordless sound",
  };
  EXPECT_EQ(checkVoiceLines(kFixture, texts), expected);
}

}  // namespace
}  // namespace pimble
