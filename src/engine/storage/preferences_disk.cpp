/*
 * Gets a preference file off the disk for parsing and puts a damaged one out of the way before a
 * save can replace it. FilePreferences reads on loading, and when the read or the parse goes wrong
 * it has the file set aside before its next write. The two steps share no state: outcomes travel
 * back as a status, a name or an error text.
 */
#include "engine/storage/preferences_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/storage/durable_file.h"

namespace pimble {

FileContents readFileBounded(const std::string& path, size_t maxBytes) {
  FileContents result;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return result;
    result.status = FileContents::Status::Failed;
    result.error = describeErrno("stat", path);
    return result;
  }
  // From here on failure is the default, so an early exit needs only an error text; a file gone
  // since the stat, a complete read and a cut read each set their own status.
  result.status = FileContents::Status::Failed;
  if (!S_ISREG(st.st_mode)) {
    result.error = path + " is not a regular file";
    return result;
  }
  // O_NONBLOCK: if something else was put at the path since the check, open still returns.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) result.status = FileContents::Status::Missing;
    else result.error = describeErrno("open", path);
    return result;
  }
  if (::fstat(fd, &st) != 0) {
    result.error = describeErrno("stat", path);
  } else if (!S_ISREG(st.st_mode)) {
    result.error = path + " is not a regular file";
  } else {
    char buffer[16384];
    while (true) {
      const size_t room = maxBytes - result.bytes.size();
      // Asking for one byte more than fits tells a file of exactly maxBytes from a larger one.
      // With maxBytes 10, a 10-byte file fills the room, then a 1-byte read returns 0 and the
      // status is Read; an 11-byte file returns 11, more than the room of 10, and is Cut.
      const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, room + 1));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        result.error = describeErrno("read", path);
        break;
      }
      if (got == 0) {
        result.status = FileContents::Status::Read;
        break;
      }
      if (static_cast<size_t>(got) > room) {
        result.bytes.append(buffer, room);
        result.status = FileContents::Status::Cut;
        result.error = path + " is larger than " + std::to_string(maxBytes) + " bytes; read only the start";
        break;
      }
      result.bytes.append(buffer, static_cast<size_t>(got));
    }
  }
  ::close(fd);
  // An I/O error halfway may leave earlier chunks here; they are dropped so that Failed never
  // comes with part of a file.
  if (result.status == FileContents::Status::Failed) result.bytes.clear();
  return result;
}

std::string stagingPathFor(const std::string& path) { return path + ".tmp"; }

std::optional<std::string> setFileAside(const std::string& path, std::string& error, Disk& disk) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return std::string();
  const std::string base = path + ".corrupt-" + std::to_string(std::time(nullptr));
  // Tries base, then base-1 up to base-99, so several files set aside within the same second get
  // names of their own.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    // link() refuses an existing name, so an earlier set-aside file is never replaced.
    if (::link(path.c_str(), name.c_str()) != 0) {
      if (errno == EEXIST) continue;
      if (errno == ENOENT) return std::string();
      // No hard links here: move the file instead, again only to a name not yet taken.
      if (::lstat(name.c_str(), &st) == 0) continue;
      if (disk.renameNoReplace(path.c_str(), name.c_str()) != 0) {
        if (errno == EEXIST) continue;
        error = describeErrno("move aside", path);
        return std::nullopt;
      }
    }
    std::string syncError;
    syncDirectory(directoryOf(path), syncError, disk);  // the copy exists either way; best effort
    return name;
  }
  error = "no free name to set " + path + " aside";
  return std::nullopt;
}

}  // namespace pimble
