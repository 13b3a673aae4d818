/*
 * Forwards file operations to systemDisk() under one mutex and logs a step with its outcome before
 * the lock is released, so the order of the log is the order in which the calls ran. The opening,
 * writing, syncing, renaming and directory-making calls first ask refusal() whether a failure is
 * planned; if so they set errno and log a failed step without reaching the disk. A map from
 * descriptor to path, filled by open and emptied by close, lets calls that get just a descriptor
 * be logged by file name.
 */
#include "support/recording_disk.h"

#include <algorithm>
#include <cerrno>

namespace pimble::test {

std::optional<int> RecordingDisk::refusal(const std::string& call) {
  const auto it = failing_.find(call);
  if (it == failing_.end()) return std::nullopt;
  return it->second;
}

// Growing the log may allocate and so disturb errno, which the caller reads after a failure; hence
// it is saved and put back. A result of 0 or more counts as ok, so the descriptor from open passes
// through unchanged.
int RecordingDisk::record(const std::string& call, const std::string& path, int result) {
  const int saved = errno;
  steps_.push_back({call, path, result >= 0});
  errno = saved;
  return result;
}

int RecordingDisk::open(const char* path, int flags, mode_t mode) {
  std::lock_guard lock(mutex_);
  if (auto error = refusal("open")) {
    errno = *error;
    return record("open", path, -1);
  }
  const int fd = systemDisk().open(path, flags, mode);
  if (fd >= 0) openFiles_[fd] = path;
  return record("open", path, fd);
}

ssize_t RecordingDisk::write(int fd, const void* data, size_t size) {
  std::lock_guard lock(mutex_);
  const std::string path = openFiles_[fd];
  if (auto error = refusal("write")) {
    errno = *error;
    return record("write", path, -1);
  }
  if (writeBudget_) {
    if (*writeBudget_ == 0) {
      errno = writeError_;
      return record("write", path, -1);
    }
    // With 10 bytes of budget left, a write of 16 puts out at most 10 and returns that short
    // count. Once the budget is down to 0, the next write fails with writeError_.
    size = std::min(size, *writeBudget_);
  }
  const ssize_t written = systemDisk().write(fd, data, size);
  if (written > 0 && writeBudget_) *writeBudget_ -= static_cast<size_t>(written);
  // Logs 0 or -1 instead of the byte count, which is an ssize_t and may not fit the int that
  // record takes.
  record("write", path, written < 0 ? -1 : 0);
  return written;
}

int RecordingDisk::fsync(int fd) {
  std::lock_guard lock(mutex_);
  const std::string path = openFiles_[fd];
  if (auto error = refusal("fsync")) {
    errno = *error;
    return record("fsync", path, -1);
  }
  return record("fsync", path, systemDisk().fsync(fd));
}

int RecordingDisk::close(int fd) {
  std::lock_guard lock(mutex_);
  const std::string path = openFiles_[fd];
  // The path is copied out first, since the step still needs it after the entry is gone.
  openFiles_.erase(fd);
  return record("close", path, systemDisk().close(fd));  // always closes, as close(2) does
}

int RecordingDisk::rename(const char* from, const char* to) {
  return move("rename", from, to, [&] { return systemDisk().rename(from, to); });
}

int RecordingDisk::renameNoReplace(const char* from, const char* to) {
  return move("renameNoReplace", from, to, [&] { return systemDisk().renameNoReplace(from, to); });
}

// Takes the lock itself, so rename and renameNoReplace must call it unlocked: the mutex is not
// recursive.
int RecordingDisk::move(const std::string& call, const char* from, const char* to, const std::function<int()>& real) {
  std::lock_guard lock(mutex_);
  const std::string path = std::string(from) + " -> " + to;
  if (auto error = refusal(call)) {
    errno = *error;
    return record(call, path, -1);
  }
  return record(call, path, real());
}

int RecordingDisk::unlink(const char* path) {
  std::lock_guard lock(mutex_);
  return record("unlink", path, systemDisk().unlink(path));
}

int RecordingDisk::mkdir(const char* path, mode_t mode) {
  std::lock_guard lock(mutex_);
  if (auto error = refusal("mkdir")) {
    errno = *error;
    return record("mkdir", path, -1);
  }
  return record("mkdir", path, systemDisk().mkdir(path, mode));
}

std::vector<RecordingDisk::Step> RecordingDisk::steps() const {
  std::lock_guard lock(mutex_);
  return steps_;
}

void RecordingDisk::clearSteps() {
  std::lock_guard lock(mutex_);
  steps_.clear();
}

void RecordingDisk::fail(const std::string& call, int error) {
  std::lock_guard lock(mutex_);
  failing_[call] = error;
}

void RecordingDisk::failWritesAfter(size_t bytes, int error) {
  std::lock_guard lock(mutex_);
  writeBudget_ = bytes;
  writeError_ = error;
}

void RecordingDisk::heal() {
  std::lock_guard lock(mutex_);
  failing_.clear();
  writeBudget_.reset();
}

}  // namespace pimble::test
