#include "engine/storage/preferences.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>

#include "engine/storage/durable_file.h"
#include "engine/storage/preferences_disk.h"

namespace pimble {
namespace {

// Far beyond any real preference file; of anything bigger only the start is read.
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

FilePreferences::FilePreferences(std::string path, Disk& disk, std::chrono::milliseconds retryPeriod)
    : path_(std::move(path)), disk_(disk), retryPeriod_(retryPeriod) {
  if (path_.empty()) {
    noteProblem("no preferences file: values last only for this run");
    return;
  }
  load();
  try {
    writer_ = std::thread([this] { writerLoop(); });
  } catch (const std::exception& e) {
    noteProblem(std::string("no preference writer thread, saving as values change: ") + e.what());
  }
  if (!writer_.joinable() && changes_ > savedChanges_) {
    std::unique_lock lock(mutex_);
    saveOnce(lock);
  }
}

FilePreferences::~FilePreferences() {
  if (!writer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_one();
  writer_.join();
}

void FilePreferences::load() {
  // Only a write killed before its rename leaves this behind; the real file is still whole.
  disk_.unlink(stagingPathFor(path_).c_str());

  FileContents file = readFileBounded(path_, kMaxFileBytes);
  if (file.status == FileContents::Status::Missing) return;
  if (file.status == FileContents::Status::Failed) {
    noteProblem("could not read preferences, starting from nothing: " + file.error);
  } else {
    if (file.status == FileContents::Status::Cut) noteProblem(file.error);
    ParsedPreferences parsed = parsePreferences(file.bytes);
    values_ = std::move(parsed.values);
    for (auto& problem : parsed.problems) noteProblem(path_ + ": " + problem);
    if (parsed.problems.empty() && file.status == FileContents::Status::Read) return;
  }
  // Keep the original now, before anything could write over it, then save what was read so
  // the next start finds a clean file.
  mustSetFileAside_ = true;
  std::string note;
  if (!keepDamagedFile(note)) lastWriteFailure_ = note;
  if (!note.empty()) noteProblem(note);
  ++changes_;
}

// Runs before every save until the damaged file is safely kept; false while it is not, and then
// nothing may be written over it. `note` says what happened, if anything.
bool FilePreferences::keepDamagedFile(std::string& note) {
  if (!mustSetFileAside_) return true;
  std::string error;
  auto asideName = setFileAside(path_, error, disk_);
  if (!asideName) {
    note = "not writing over the unreadable file: " + error;
    return false;
  }
  if (!asideName->empty()) note = "kept the unreadable file as " + *asideName;
  mustSetFileAside_ = false;
  return true;
}

int32_t FilePreferences::getInt(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return lookup(values_, key);
}

void FilePreferences::setInt(const std::string& key, int32_t value) {
  try {
    std::unique_lock lock(mutex_);
    if (!store(values_, key, value) || path_.empty()) return;
    ++changes_;
    if (writer_.joinable()) {
      changed_.notify_one();
    } else {
      saveOnce(lock);
    }
  } catch (const std::exception&) {
    // Only allocation can throw here; the game keeps running on what it has.
  }
}

std::vector<std::pair<std::string, int32_t>> FilePreferences::entries() const {
  std::lock_guard lock(mutex_);
  return sortedEntries(values_);
}

std::vector<std::string> FilePreferences::problems() const {
  std::lock_guard lock(mutex_);
  return problems_;
}

std::vector<std::string> FilePreferences::takeProblems() {
  if (problemCount_.load(std::memory_order_acquire) == problemsTaken_) return {};
  std::lock_guard lock(mutex_);
  std::vector<std::string> fresh(problems_.begin() + static_cast<std::ptrdiff_t>(problemsTaken_), problems_.end());
  problemsTaken_ = problems_.size();
  return fresh;
}

bool FilePreferences::flush() {
  std::unique_lock lock(mutex_);
  if (lastSaveFailed_ && changes_ == savedChanges_ && !path_.empty()) {
    ++changes_;  // the values the failed save held still need saving
    if (writer_.joinable()) changed_.notify_one();
    else saveOnce(lock);
  }
  const uint64_t target = changes_;
  saved_.wait(lock, [&] { return savedChanges_ >= target; });
  return !lastSaveFailed_;
}

void FilePreferences::writerLoop() {
  std::unique_lock lock(mutex_);
  auto due = [&] { return stopping_ || changes_ > savedChanges_; };
  while (true) {
    if (!lastSaveFailed_) {
      changed_.wait(lock, due);
    } else if (!changed_.wait_for(lock, retryPeriod_, due)) {
      saveOnce(lock);  // nothing changed, but what the failed save held is still not on disk
      continue;
    }
    if (changes_ == savedChanges_) {  // stopping: a failed save gets one last try
      if (lastSaveFailed_) saveOnce(lock);
      return;
    }
    saveOnce(lock);
  }
}

void FilePreferences::saveOnce(std::unique_lock<std::mutex>& lock) {
  const uint64_t upTo = changes_;
  bool failed = true;
  try {
    std::string contents = formatPreferences(values_);
    lock.unlock();
    // mustSetFileAside_ belongs to whoever saves: load(), then one saveOnce at a time.
    std::string note, error;
    const bool mayWrite = keepDamagedFile(note);
    const bool written = mayWrite && replaceFileDurably(path_, stagingPathFor(path_), contents, error, disk_);
    lock.lock();
    if (!mayWrite) {
      noteWriteFailure(note);
    } else {
      if (!note.empty()) noteProblem(note);
      if (written) {
        lastWriteFailure_.clear();
        failed = false;
      } else {
        noteWriteFailure("could not save preferences: " + error);
      }
    }
  } catch (const std::exception& e) {
    if (!lock.owns_lock()) lock.lock();
    try {
      noteWriteFailure(std::string("could not save preferences: ") + e.what());
    } catch (const std::exception&) {
    }
  }
  lastSaveFailed_ = failed;
  savedChanges_ = upTo;
  saved_.notify_all();
}

void FilePreferences::noteWriteFailure(std::string message) {
  if (message == lastWriteFailure_) return;
  lastWriteFailure_ = message;
  noteProblem(std::move(message));
}

void FilePreferences::noteProblem(std::string message) {
  problems_.push_back(std::move(message));
  problemCount_.store(problems_.size(), std::memory_order_release);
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
