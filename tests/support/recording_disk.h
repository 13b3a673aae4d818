#pragma once
// A Disk for tests: passes every call to the real file system and writes down, in order, what
// was done to which file, so a test can hold the order of a save to account (synced before it
// was renamed?). Any call can be made to fail with a chosen errno, and writes can stop after a
// byte budget, as on a disk that fills up halfway through a file. Safe to use from a writer
// thread while the test reads it.
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/disk.h"

namespace pimble::test {

class RecordingDisk : public Disk {
 public:
  struct Step {
    std::string call;  // open, write, fsync, close, rename, renameNoReplace, unlink, mkdir
    std::string path;  // the file the call was about; "from -> to" for the renames
    bool ok;
    bool operator==(const Step&) const = default;
  };

  int open(const char* path, int flags, mode_t mode) override;
  ssize_t write(int fd, const void* data, size_t size) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int rename(const char* from, const char* to) override;
  int renameNoReplace(const char* from, const char* to) override;
  int unlink(const char* path) override;
  int mkdir(const char* path, mode_t mode) override;

  std::vector<Step> steps() const;
  void clearSteps();
  // From now on `call` fails with `error` without reaching the disk, until heal().
  void fail(const std::string& call, int error);
  // Writes after `bytes` more bytes fail with `error` (the write that crosses it is cut short).
  void failWritesAfter(size_t bytes, int error);
  void heal();

 private:
  // The errno a call must fail with, if any; records the step either way. With the lock held.
  std::optional<int> refusal(const std::string& call);
  int record(const std::string& call, const std::string& path, int result);
  int move(const std::string& call, const char* from, const char* to, const std::function<int()>& real);

  mutable std::mutex mutex_;
  std::vector<Step> steps_;
  std::map<int, std::string> openFiles_;
  std::map<std::string, int> failing_;
  std::optional<size_t> writeBudget_;
  int writeError_ = 0;
};

}  // namespace pimble::test
