/*
 * Turns a JSON document of texts per language into sorted maps and looks texts up in them, falling
 * back to English. A table is built by fromJson, directly or through fromFile; setLanguage then
 * picks the language that text reads, while textIn and format take theirs from the caller. The
 * free functions at the end reduce locale names to short codes of the kind setLanguage compares
 * with the table.
 */
#include "engine/core/text_table.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/json_file.h"

namespace pimble {

TextTable TextTable::fromJson(const nlohmann::json& doc, const std::string& label, std::string& error) {
  TextTable table;
  // Returns a fresh table, so entries read before the problem are dropped with the half-filled
  // one. On success fromJson leaves error untouched.
  auto fail = [&](const std::string& what) {
    error = label + ": " + what;
    return TextTable{};
  };
  if (!doc.is_object()) return fail("expected {\"en\": {\"key\": \"text\", ...}, ...}");
  for (const auto& [language, texts] : doc.items()) {
    if (!texts.is_object()) return fail("\"" + language + "\": expected an object of texts");
    table.texts_[language];  // a language with no texts yet is still the player's language
    for (const auto& [key, text] : texts.items()) {
      if (!text.is_string()) return fail("\"" + language + "\": \"" + key + "\": expected a text");
      table.texts_[language][key] = text.get<std::string>();
    }
  }
  if (!table.texts_.count(kReference)) return fail("no English (\"en\") texts");
  return table;
}

TextTable TextTable::fromFile(const std::string& path, std::string& error) {
  nlohmann::json doc;
  if (!readJsonFile(path, path, doc, error)) return {};
  return fromJson(doc, path, error);
}

// Codes are compared whole, so "es_ES" picks English unless the table has exactly that name;
// localeLanguage cuts it down first.
void TextTable::setLanguage(const std::string& code) { language_ = texts_.count(code) ? code : kReference; }

std::vector<std::string> TextTable::languages() const {
  std::vector<std::string> out;
  for (const auto& [language, texts] : texts_) out.push_back(language);
  return out;
}

std::string TextTable::text(const std::string& key) const { return textIn(language_, key); }

std::string TextTable::textIn(const std::string& chosen, const std::string& key) const {
  // A key that is present with an empty text counts as found and stops the search, so it does not
  // fall back to English.
  for (const std::string& language : {chosen, std::string(kReference)}) {
    auto texts = texts_.find(language);
    if (texts == texts_.end()) continue;
    if (auto it = texts->second.find(key); it != texts->second.end()) return it->second;
  }
  return {};
}

std::string TextTable::format(const std::string& language, const std::string& key,
                              const std::vector<TextArgument>& arguments) const {
  const std::string text = textIn(language, key);
  // One pass from left to right, so words put in are never read as places themselves.
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    // With no opening brace left, close becomes npos too, so the one test below ends the loop in
    // both cases.
    const size_t open = text.find('{', at), close = open == std::string::npos ? open : text.find('}', open);
    if (close == std::string::npos) break;
    const std::string number = text.substr(open + 1, close - open - 1);
    // At most three digits keeps std::stoul from throwing on a huge number. Anything else gives
    // index 0, which is never a place because places count from 1.
    const bool digits = !number.empty() && number.size() < 4 &&
                        number.find_first_not_of("0123456789") == std::string::npos;
    const size_t index = digits ? std::stoul(number) : 0;
    out += text.substr(at, open - at);
    if (index >= 1 && index <= arguments.size()) {
      const TextArgument& a = arguments[index - 1];
      out += a.isKey ? textIn(language, a.text) : a.text;
      at = close + 1;
    } else {
      // Only the brace is copied and the scan goes on right behind it, so a place nested in stray
      // text is still found: "{a{1}" gives "{a" and then the first argument.
      out += '{';
      at = open + 1;
    }
  }
  return out + text.substr(std::min(at, text.size()));
}

bool TextTable::has(const std::string& key) const {
  auto english = texts_.find(kReference);
  return english != texts_.end() && english->second.count(key);
}

std::vector<std::pair<std::string, std::string>> TextTable::missingKeys() const {
  std::vector<std::pair<std::string, std::string>> out;
  auto english = texts_.find(kReference);
  if (english == texts_.end()) return out;
  // English is compared with itself too, which adds nothing. Keys that exist only in another
  // language are not reported.
  for (const auto& [language, texts] : texts_)
    for (const auto& [key, text] : english->second)
      if (!texts.count(key)) out.emplace_back(language, key);
  return out;
}

std::string localeLanguage(const std::string& locale) {
  const std::string language = locale.substr(0, locale.find_first_of("_.@-"));
  if (language == "C" || language == "POSIX") return {};
  // Upper case or a digit rejects the whole name, so "EN_us" gives "". An empty name skips the
  // loop and comes back empty as well.
  for (char c : language)
    if (c < 'a' || c > 'z') return {};
  return language;
}

std::string desktopLanguage() {
  // The first variable with a value decides even if it names no language: LC_ALL=C gives ""
  // although LANG may say es_ES.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return localeLanguage(value);
  return {};
}

}  // namespace pimble
