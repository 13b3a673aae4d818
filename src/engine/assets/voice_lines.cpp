/*
 * Reads the table that ties clip paths to voice lines, forms the paths of their sound files and
 * checks the lines against the texts and sounds on disk. read loads the file and passes it to
 * fromJson, which takes all or nothing: the first fault sets `error` and gives an empty table.
 * checkVoiceLines begins with read, then gathers every problem instead of stopping at the first.
 * Parsing does not look at the sound files; that is left to the check.
 */
#include "engine/assets/voice_lines.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/json_file.h"
#include "engine/core/text_table.h"
#include "engine/media/audio_clip_length.h"

namespace pimble {
namespace {

using nlohmann::json;

// Lies beside the language folders, so takeLanguages has to skip it.
constexpr const char* kWordlessFolder = "wordless";

std::string entryError(const std::string& clip, const std::string& what) {
  return std::string(VoiceLines::kFile) + ": \"" + clip + "\": " + what;
}

// A file must yield a length above zero; being there is not enough.
bool playable(const std::string& file) { return clipLengthSeconds(file) > 0; }

}  // namespace

VoiceLines VoiceLines::read(const std::string& dataDir, std::string& error) {
  const std::string file = dataDir + "/" + kFile;
  std::error_code ec;
  // An absent file leaves `error` untouched, so the caller has to pass it in empty to tell a fault
  // from a table without lines.
  if (!std::filesystem::exists(file, ec)) return {};
  json doc;
  if (!readJsonFile(file, kFile, doc, error)) return {};
  return fromJson(doc, error);
}

VoiceLines VoiceLines::fromJson(const json& doc, std::string& error) {
  if (!doc.is_object() || !doc.contains("lines") || !doc["lines"].is_object()) {
    error = std::string(kFile) + ": expected {\"lines\": {\"<clip path>\": {\"line\": ..., \"wordless\": ...}}}";
    return {};
  }
  VoiceLines table;
  for (const auto& [clip, entry] : doc["lines"].items()) {
    // The comma sets `error` first and then returns a fresh table, dropping the lines read so far.
    if (!isSafeRelativePath(clip)) return error = entryError(clip, "not a path inside the data folder"), VoiceLines{};
    if (!entry.is_object()) return error = entryError(clip, "expected an object"), VoiceLines{};
    for (const auto& [key, value] : entry.items())
      if (key != "line" && key != "wordless") return error = entryError(clip, "unknown key \"" + key + "\""), VoiceLines{};
    VoiceLine line;
    // The order matters: get<std::string>() throws on any other type, so presence and type are
    // tested first. The name later becomes part of a file path, hence isSafeName.
    if (!entry.contains("line") || !entry["line"].is_string() || !isSafeName(entry["line"].get<std::string>()))
      return error = entryError(clip, "\"line\": expected a name (letters, digits, '_')"), VoiceLines{};
    line.line = entry["line"].get<std::string>();
    // Left out, the name stays empty, which means no wordless sound; a null written in the file is
    // an error.
    if (entry.contains("wordless")) {
      const json& w = entry["wordless"];
      if (!w.is_string() || !isSafeName(w.get<std::string>()))
        return error = entryError(clip, "\"wordless\": expected the name of a wordless sound"), VoiceLines{};
      line.wordless = w.get<std::string>();
    }
    table.lines_[clip] = std::move(line);
  }
  return table;
}

// The pointer leads into the table's own map, so it must not outlive the table.
const VoiceLine* VoiceLines::find(const std::string& clipPath) const {
  auto it = lines_.find(clipPath);
  return it == lines_.end() ? nullptr : &it->second;
}

std::string VoiceLines::takePath(const std::string& language, const std::string& line) {
  return "sounds/voice/" + language + "/" + line + ".ogg";
}

std::string VoiceLines::wordlessPath(const std::string& sound) {
  return std::string("sounds/voice/") + kWordlessFolder + "/" + sound + ".ogg";
}

std::vector<std::string> VoiceLines::takeLanguages(const std::string& dataDir) {
  std::vector<std::string> languages;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir + "/sounds/voice", ec)) {
    // Plain files and folders whose names isSafeName rejects are passed over without an error.
    const std::string name = entry.path().filename().string();
    if (entry.is_directory(ec) && name != kWordlessFolder && isSafeName(name)) languages.push_back(name);
  }
  std::sort(languages.begin(), languages.end());
  return languages;
}

std::vector<std::string> checkVoiceLines(const std::string& dataDir, const TextTable& texts) {
  std::vector<std::string> problems;
  std::string error;
  const VoiceLines table = VoiceLines::read(dataDir, error);
  if (!error.empty()) return {error};
  std::vector<std::string> languages = texts.languages();
  // Texts without languages still get one round, so the takes are checked in the reference
  // language.
  if (languages.empty()) languages.push_back(TextTable::kReference);
  for (const auto& [clip, line] : table.lines()) {
    if (!texts.has(VoiceLines::wordsKey(line.line)))
      problems.push_back(entryError(clip, "no words: data/texts.json has no \"" + VoiceLines::wordsKey(line.line) +
                                              "\" in English"));
    // True only when a sound is named and can be played. A bad one is reported once for the line,
    // then again below for each language that has no take.
    const bool wordless = !line.wordless.empty() && playable(dataDir + "/" + VoiceLines::wordlessPath(line.wordless));
    if (!line.wordless.empty() && !wordless)
      problems.push_back(entryError(clip, "wordless sound " + VoiceLines::wordlessPath(line.wordless) +
                                              " is missing or not a WAV or Ogg Vorbis file"));
    for (const std::string& language : languages) {
      const std::string take = VoiceLines::takePath(language, line.line);
      std::error_code ec;
      // With languages "en" and "de", a playable "en" take and no wordless sound, the one problem
      // is the missing "de" take. A take that exists but cannot be played is reported even when a
      // wordless sound is there.
      if (std::filesystem::exists(dataDir + "/" + take, ec)) {
        if (!playable(dataDir + "/" + take))
          problems.push_back(entryError(clip, "take " + take + " is not a WAV or Ogg Vorbis file with sound in it"));
      } else if (!wordless) {
        problems.push_back(entryError(clip, "no take in \"" + language + "\" (" + take + ") and no wordless sound"));
      }
    }
  }
  return problems;
}

}  // namespace pimble
