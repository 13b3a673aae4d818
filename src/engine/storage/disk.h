#pragma once
// The few system calls that change files, behind one interface, so tests can watch their order
// (was the staging file synced before it was renamed?) and make any of them fail. Each call
// behaves like its POSIX namesake: -1 with errno set on failure.
#include <sys/types.h>

#include <cstddef>

namespace pimble {

class Disk {
 public:
  virtual ~Disk() = default;
  virtual int open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t write(int fd, const void* data, size_t size) = 0;
  virtual int fsync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  // Moves `from` to `to` only if nothing is at `to` (EEXIST otherwise), atomically where the
  // file system can (renameat2 with RENAME_NOREPLACE), else as a hard link and an unlink.
  virtual int renameNoReplace(const char* from, const char* to) = 0;
  virtual int unlink(const char* path) = 0;
  virtual int mkdir(const char* path, mode_t mode) = 0;
};

// The real file system.
Disk& systemDisk();

}  // namespace pimble
