// The words for grown-ups: the language from the locale, English for a language or a key the
// table lacks, the keys the data check lists, and the game's own table complete.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/data_check.h"
#include "engine/setup/engine_components.h"
#include "engine/scene/registry.h"
#include "engine/core/text_table.h"

namespace pimble {
namespace {

// Checks TextTable from parsing to lookup, first on small inline tables and last on the game's own
// file. Each lookup case gives its own copy of a parsed table a language, so the cases share only
// the words. The locale test passes strings straight to localeLanguage, then changes the process
// environment that desktopLanguage reads and puts it back. The data check runs on a temporary
// folder, and its whole list of problems is compared, order included.
TEST(TextTable, ChosenLanguageThenEnglish) {
  std::string error;
  const TextTable table = TextTable::fromJson(nlohmann::json::parse(R"({
      "en": {"quit": "Leave?", "gate": "Hold it"},
      "es": {"quit": "¿Salir?"},
      "fr": {"quit": "Quitter ?", "gate": "Tenez"}})"),
                                              "texts.json", error);
  ASSERT_EQ(error, "");
  struct Case {
    const char* language;
    const char* key;
    const char* text;
  } cases[] = {
      {"es", "quit", "¿Salir?"}, {"es", "gate", "Hold it"}, {"fr", "gate", "Tenez"},
      {"de", "quit", "Leave?"},  {"", "quit", "Leave?"},    {"fr", "nothing", ""},
  };
  for (const Case& c : cases) {
    TextTable t = table;
    t.setLanguage(c.language);
    EXPECT_EQ(t.text(c.key), c.text) << c.language << " " << c.key;
  }
  EXPECT_EQ(table.missingKeys(), (std::vector<std::pair<std::string, std::string>>{{"es", "gate"}}));
}

TEST(TextTable, BrokenTablesAreErrors) {
  // In turn: a document that is not an object, one without English, a text that is not a string,
  // and a language that is not an object.
  for (const char* doc : {R"([1])", R"({"es": {"quit": "x"}})", R"({"en": {"quit": 3}})", R"({"en": "Leave?"})"}) {
    std::string error;
    const TextTable t = TextTable::fromJson(nlohmann::json::parse(doc), "texts.json", error);
    // rfind from position 0 can match only at the very start, so the message must begin with the
    // name passed to fromJson.
    EXPECT_EQ(error.rfind("texts.json: ", 0), 0u) << doc;
    EXPECT_TRUE(t.languages().empty()) << doc;
  }
}

TEST(TextTable, LanguageFromTheLocale) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {{"es_ES.UTF-8", "es"}, {"fr_CA", "fr"}, {"fr", "fr"}, {"en_GB.utf8@euro", "en"},
               {"C", ""},            {"POSIX", ""},   {"C.UTF-8", ""}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(localeLanguage(c.locale), c.language) << c.locale;

  // LC_ALL overrides LC_MESSAGES, which overrides LANG, as the C library reads them.
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // The old values are copied because setenv may invalidate what getenv returned; had tells a
  // variable that was empty from one that was not set.
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i)
    if ((had[i] = std::getenv(names[i]))) saved[i] = std::getenv(names[i]);
  ::unsetenv("LC_ALL");
  ::setenv("LC_MESSAGES", "", 1);
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  // LC_MESSAGES is set but empty, which counts as not set, so LANG decides.
  EXPECT_EQ(desktopLanguage(), "fr");
  ::setenv("LC_MESSAGES", "es_MX.UTF-8", 1);
  EXPECT_EQ(desktopLanguage(), "es");
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(desktopLanguage(), "") << "the C locale names no language: English";
  // The checks above are EXPECT, not ASSERT, so a failed one still reaches this restore.
  for (int i = 0; i < 3; ++i) had[i] ? ::setenv(names[i], saved[i].c_str(), 1) : ::unsetenv(names[i]);
}

TEST(TextTable, TheDataCheckListsKeysALanguageLacks) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("pimble-texts-" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // checkData reads it.
  std::ofstream(dir / "texts.json") << R"({"en": {"quit": "Leave?", "gate": "Hold it"}, "es": {"quit": "¿Salir?"}, "fr": {}})";
  Registry registry;
  registerEngineComponents(registry);
  const std::vector<std::string> problems = checkData(dir.string(), registry);
  const std::string file = (dir / "texts.json").string();
  // Sorted by language, then key: gate comes before quit although the English table lists quit
  // first.
  EXPECT_EQ(problems, (std::vector<std::string>{file + ": es lacks \"gate\" (it reads in English)",
                                                file + ": fr lacks \"gate\" (it reads in English)",
                                                file + ": fr lacks \"quit\" (it reads in English)"}));
  fs::remove_all(dir);
}

TEST(TextTable, TheGameShipsEveryTextInEnglishSpanishAndFrench) {
  std::string error;
  const TextTable t = TextTable::fromFile(std::string(PIMBLE_GAME_DATA_DIR) + "/texts.json", error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(t.languages(), (std::vector<std::string>{"en", "es", "fr"}));
  EXPECT_TRUE(t.missingKeys().empty());
  for (const char* key : {"gate.task", "number.7", "quit.question", "privacy.notice", "terms.text", "privacy.text"})
    EXPECT_TRUE(t.has(key)) << key;
}

}  // namespace
}  // namespace pimble
