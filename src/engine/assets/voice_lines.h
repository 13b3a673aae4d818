#pragma once
// The baby's lines, declared in data/sounds/voice/lines.json:
//
//   { "lines": { "sounds/voice_so_fresh.ogg": { "line": "so_fresh", "wordless": "yay" }, ... } }
//
// Scene data names a line by its clip path (the key). The line's words are the text
// "voice.<line>" of data/texts.json, its take in a language is sounds/voice/<language>/<line>.ogg
// (made from those words by scripts/sounds/make_sounds.sh), and a language without a take hears
// the wordless sound sounds/voice/wordless/<wordless>.ogg instead ("wordless" may be left out).
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pimble {

class TextTable;

struct VoiceLine {
  std::string line;
  std::string wordless;  // "" for none
};

class VoiceLines {
 public:
  static constexpr const char* kFile = "sounds/voice/lines.json";

  // The table of a data folder; one without the file has no lines. A table with a fault is an
  // error (naming the file and the entry) and has no lines.
  static VoiceLines read(const std::string& dataDir, std::string& error);
  static VoiceLines fromJson(const nlohmann::json& doc, std::string& error);

  // The line a clip path stands for, or null.
  const VoiceLine* find(const std::string& clipPath) const;
  const std::map<std::string, VoiceLine>& lines() const { return lines_; }

  static std::string takePath(const std::string& language, const std::string& line);
  static std::string wordlessPath(const std::string& sound);
  static std::string wordsKey(const std::string& line) { return "voice." + line; }
  // The languages that have a folder of takes under sounds/voice/ in `dataDir`, sorted.
  static std::vector<std::string> takeLanguages(const std::string& dataDir);

 private:
  std::map<std::string, VoiceLine> lines_;  // by clip path
};

// What the data check says of the lines: every line has English words, and in every language
// of `texts` (English alone without texts) a take or a wordless sound that is there to play.
std::vector<std::string> checkVoiceLines(const std::string& dataDir, const TextTable& texts);

}  // namespace pimble
