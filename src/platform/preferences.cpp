#include "platform/preferences.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>

#include "platform/preferences_disk.h"

namespace pimble {
namespace {

// Far beyond any real preference file; anything bigger is foreign and not worth loading.
constexpr size_t kMaxFileBytes = 4 << 20;

std::vector<std::pair<std::string, int32_t>> sortedEntries(const PreferenceMap& values) {
  return {values.begin(), values.end()};
}

int32_t lookup(const PreferenceMap& values, const std::string& key) {
  auto found = values.find(key);
  return found == values.end() ? 0 : found->second;
}

// True if the store changed: a new key, even one set to 0, must show up in entries().
bool store(PreferenceMap& values, const std::string& key, int32_t value) {
  auto [where, inserted] = values.try_emplace(key, value);
  if (inserted) return true;
  if (where->second == value) return false;
  where->second = value;
  return true;
}

}  // namespace

PreferenceStore::~PreferenceStore() = default;

int32_t MemoryPreferences::getInt(const std::string& key) const { return lookup(values_, key); }

void MemoryPreferences::setInt(const std::string& key, int32_t value) {
  store(values_, key, value);
}

std::vector<std::pair<std::string, int32_t>> MemoryPreferences::entries() const {
  return sortedEntries(values_);
}

FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) {
  if (path_.empty()) {
    problems_.push_back("no preferences file: values last only for this run");
    return;
  }
  load();
}

void FilePreferences::load() {
  // Only a write killed before its rename leaves this behind; the real file is still whole.
  ::unlink(stagingPathFor(path_).c_str());

  FileContents file = readFileBounded(path_, kMaxFileBytes);
  if (file.status == FileContents::Status::Missing) return;
  if (file.status == FileContents::Status::Failed) {
    problems_.push_back("could not read preferences: " + file.error);
  } else {
    ParsedPreferences parsed = parsePreferences(file.bytes);
    values_ = std::move(parsed.values);
    for (auto& problem : parsed.problems) problems_.push_back(path_ + ": " + problem);
    if (parsed.problems.empty()) return;
  }
  // Keep the original, then write out what was read so the next start finds a clean file.
  mustSetFileAside_ = true;
  persist();
}

int32_t FilePreferences::getInt(const std::string& key) const { return lookup(values_, key); }

void FilePreferences::setInt(const std::string& key, int32_t value) {
  try {
    if (store(values_, key, value)) persist();
  } catch (const std::exception& e) {
    // Only allocation can throw here; the game keeps running on what it has.
    try {
      noteWriteFailure(std::string("could not store preference: ") + e.what());
    } catch (const std::exception&) {
    }
  }
}

std::vector<std::pair<std::string, int32_t>> FilePreferences::entries() const {
  return sortedEntries(values_);
}

void FilePreferences::persist() {
  if (path_.empty()) return;
  std::string error;
  if (mustSetFileAside_) {
    auto asideName = setFileAside(path_, error);
    if (!asideName) {
      noteWriteFailure("not writing over the unreadable file: " + error);
      return;
    }
    if (!asideName->empty()) problems_.push_back("kept the unreadable file as " + *asideName);
    mustSetFileAside_ = false;
  }
  if (replaceFileDurably(path_, formatPreferences(values_), error)) {
    lastWriteFailure_.clear();
  } else {
    noteWriteFailure("could not save preferences: " + error);
  }
}

void FilePreferences::noteWriteFailure(std::string message) {
  if (message == lastWriteFailure_) return;
  problems_.push_back(message);
  lastWriteFailure_ = std::move(message);
}

std::string defaultPreferencesPath() {
  constexpr const char* kRelative = "/pimbletot/prefs.txt";
  // Relative values are invalid by the XDG rules and would depend on the working directory.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + kRelative;
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share" + kRelative;
  return {};
}

}  // namespace pimble
