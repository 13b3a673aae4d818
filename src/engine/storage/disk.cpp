#include "engine/storage/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace pimble {
namespace {

class SystemDisk final : public Disk {
 public:
  int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
  ssize_t write(int fd, const void* data, size_t size) override { return ::write(fd, data, size); }
  int fsync(int fd) override { return ::fsync(fd); }
  int close(int fd) override { return ::close(fd); }
  int rename(const char* from, const char* to) override { return ::rename(from, to); }
  int renameNoReplace(const char* from, const char* to) override {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
#endif
    // A file system without the flag: link() refuses an existing name just as well.
    if (::link(from, to) == 0) {
      ::unlink(from);
      return 0;
    }
    if (errno != EPERM && errno != EMLINK && errno != ENOSYS && errno != ENOTSUP) return -1;
    // Nor hard links (FAT, a browser page's file system): look, then rename. Only another
    // writer between the two could be replaced, and those file systems serve one program.
    struct stat existing;
    if (::lstat(to, &existing) == 0) {
      errno = EEXIST;
      return -1;
    }
    return ::rename(from, to);
  }
  int unlink(const char* path) override { return ::unlink(path); }
  int mkdir(const char* path, mode_t mode) override { return ::mkdir(path, mode); }
};

}  // namespace

Disk& systemDisk() {
  static SystemDisk disk;  // stateless
  return disk;
}

}  // namespace pimble
