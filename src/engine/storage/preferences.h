#pragma once
// Small integer settings and progress flags that outlive the game: text key -> int32.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/disk.h"
#include "engine/storage/preferences_format.h"

namespace pimble {

class PreferenceStore {
 public:
  virtual ~PreferenceStore();
  // 0 for a key never written. Keys are any bytes, case-sensitive.
  virtual int32_t getInt(const std::string& key) const = 0;
  // Seen by every later getInt at once. Never throws.
  virtual void setInt(const std::string& key, int32_t value) = 0;
  // Every key written, sorted by key, for diagnostics dumps.
  virtual std::vector<std::pair<std::string, int32_t>> entries() const = 0;
  // Waits until every value set so far is saved where it lasts (when quitting, going to the
  // background, at the end of a run). False when the last save failed.
  virtual bool flush() { return true; }
  // What went wrong keeping the values since the last call, for the diagnostic log.
  virtual std::vector<std::string> takeProblems() { return {}; }
};

// Lives only as long as the object: for tests and for running without a writable disk.
class MemoryPreferences : public PreferenceStore {
 public:
  int32_t getInt(const std::string& key) const override;
  void setInt(const std::string& key, int32_t value) override;
  std::vector<std::pair<std::string, int32_t>> entries() const override;

 private:
  PreferenceMap values_;
};

// Kept in one text file (see preferences_format.h). Reads come from memory and setInt never
// waits for the disk: a writer thread saves the whole file crash-safely (staging file, fsync,
// rename, directory fsync), taking every change made during one save into the next. A value is
// saved once a save that contains it has finished; a crash or power cut at any moment leaves the
// file readable, holding every saved value, or the values of the save in flight. A file that
// cannot be read in full is kept under a .corrupt- name before it is ever written over, and the
// store starts from whatever could be read. When the disk refuses a write (full, read-only), the
// reason is noted once, the values stay in memory and the old file as it was, and the save is
// tried again on the next change and every retryPeriod until it lands. One FilePreferences per
// file at a time.
class FilePreferences : public PreferenceStore {
 public:
  static constexpr std::chrono::milliseconds kRetryPeriod{10'000};

  explicit FilePreferences(std::string path, Disk& disk = systemDisk(),
                           std::chrono::milliseconds retryPeriod = kRetryPeriod);
  ~FilePreferences() override;  // finishes the pending save, then stops the writer

  int32_t getInt(const std::string& key) const override;
  void setInt(const std::string& key, int32_t value) override;
  std::vector<std::pair<std::string, int32_t>> entries() const override;
  // Tries a failed save once more before it waits.
  bool flush() override;
  std::vector<std::string> takeProblems() override;

  const std::string& path() const { return path_; }
  // What went wrong reading or writing the file, oldest first.
  std::vector<std::string> problems() const;

 private:
  void load();
  bool keepDamagedFile(std::string& note);
  void writerLoop();
  // Saves the values as they are now; called with the lock held, unlocks while on the disk.
  void saveOnce(std::unique_lock<std::mutex>& lock);
  void noteWriteFailure(std::string message);  // with the lock held
  void noteProblem(std::string message);       // with the lock held

  std::string path_;
  Disk& disk_;
  std::chrono::milliseconds retryPeriod_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;  // to the writer: something to save, or stop
  std::condition_variable saved_;    // to flush(): a save finished
  PreferenceMap values_;
  uint64_t changes_ = 0;       // counts changes that need saving
  uint64_t savedChanges_ = 0;  // changes_ as it was when the last finished save began
  bool stopping_ = false;
  bool mustSetFileAside_ = false;  // the file on disk holds something we could not read
  bool lastSaveFailed_ = false;
  std::string lastWriteFailure_;   // so a disk that keeps refusing is logged once, not per write
  std::vector<std::string> problems_;
  std::atomic<size_t> problemCount_ = 0;  // problems_.size(), read without the lock every frame
  size_t problemsTaken_ = 0;
  std::thread writer_;
};

// $XDG_DATA_HOME/pimbletot/prefs.txt, else $HOME/.local/share/pimbletot/prefs.txt; empty when
// neither variable is usable (a FilePreferences on an empty path keeps values in memory only).
std::string defaultPreferencesPath();

}  // namespace pimble
