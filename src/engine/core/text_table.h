#pragma once
// The words for grown-ups (the terms and privacy texts, the privacy notice, the quit dialog's
// question, the grown-up gate's instruction) in each language the game ships, from
// data/texts.json:
//
//   { "en": { "quit.question": "Leave the game?", ... }, "es": { ... }, "fr": { ... } }
//
// English is the reference: every key is an English key, and a key a language lacks reads in
// English. The language comes from the system's locale, English when the game lacks it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pimble {

// A word put into a text's "{1}", "{2}", ... places: the text of a key in the same language, or
// words given as they are (a folder's name).
struct TextArgument {
  std::string text;
  bool isKey = true;
};

class TextTable {
 public:
  static constexpr const char* kReference = "en";

  // Any problem (not an object of objects of texts, no English) is an error; the table is then
  // empty and every key reads as "".
  static TextTable fromJson(const nlohmann::json& doc, const std::string& label, std::string& error);
  static TextTable fromFile(const std::string& path, std::string& error);

  // Picks a language of the table; one the table lacks picks English.
  void setLanguage(const std::string& code);
  const std::string& language() const { return language_; }
  std::vector<std::string> languages() const;

  // The text in the chosen language, else in English, else "".
  std::string text(const std::string& key) const;
  // The text in `language`, else in English, else "".
  std::string textIn(const std::string& language, const std::string& key) const;
  // The text of `key` in `language` with "{1}" replaced by the first argument, "{2}" by the
  // second and so on; a place with no argument stays as it is.
  std::string format(const std::string& language, const std::string& key,
                     const std::vector<TextArgument>& arguments) const;
  bool has(const std::string& key) const;  // in English
  // Every English key another language lacks, as (language, key), sorted.
  std::vector<std::pair<std::string, std::string>> missingKeys() const;

 private:
  std::map<std::string, std::map<std::string, std::string>> texts_;  // language -> key -> text
  std::string language_ = kReference;
};

// The language part of a locale name: "es_ES.UTF-8" -> "es", "fr" -> "fr"; "C", "POSIX" and ""
// give "".
std::string localeLanguage(const std::string& locale);
// The desktop's language for messages: the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty, as the C library reads them; "" when none names a language.
std::string desktopLanguage();

}  // namespace pimble
