#pragma once
// Small integer settings and progress flags that outlive the game: text key -> int32.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/preferences_format.h"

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

// Kept in one text file (see preferences_format.h). Every setInt that changes something
// rewrites the file crash-safely before returning, so a crash or power cut at any moment keeps
// every value set before it. A file that cannot be read in full is kept under a .corrupt- name
// before it is ever written over, and the store starts from whatever could be read. When the
// disk refuses a write, values stay in memory for this run and the old file stays as it was.
// One FilePreferences per file at a time.
class FilePreferences : public PreferenceStore {
 public:
  explicit FilePreferences(std::string path);

  int32_t getInt(const std::string& key) const override;
  void setInt(const std::string& key, int32_t value) override;
  std::vector<std::pair<std::string, int32_t>> entries() const override;

  const std::string& path() const { return path_; }
  // What went wrong reading or writing the file, oldest first, for the diagnostic log.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  void load();
  void persist();
  void noteWriteFailure(std::string message);

  std::string path_;
  PreferenceMap values_;
  bool mustSetFileAside_ = false;  // the file on disk holds something we could not read
  std::string lastWriteFailure_;   // so a disk that keeps refusing is logged once, not per write
  std::vector<std::string> problems_;
};

// $XDG_DATA_HOME/pimbletot/prefs.txt, else $HOME/.local/share/pimbletot/prefs.txt; empty when
// neither variable is usable (a FilePreferences on an empty path keeps values in memory only).
std::string defaultPreferencesPath();

}  // namespace pimble
