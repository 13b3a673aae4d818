#include "engine/storage/preferences_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace pimble {
namespace {

std::string describeErrno(std::string_view what, const std::string& path) {
  const int code = errno;
  return std::string(what) + " " + path + ": " + std::system_category().message(code);
}

std::string directoryOf(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

// Makes a rename or a new entry in dir survive power loss. Some file systems cannot sync a
// directory (EINVAL); there is nothing more to do on those.
bool syncDirectory(const std::string& dir, std::string& error) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = describeErrno("open directory", dir);
    return false;
  }
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  if (!synced) error = describeErrno("fsync directory", dir);
  ::close(fd);
  return synced;
}

bool isDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeDirectories(const std::string& dir, std::string& error) {
  if (isDirectory(dir)) return true;
  std::filesystem::path sofar;
  for (const auto& part : std::filesystem::path(dir)) {
    sofar /= part;
    const std::string current = sofar.string();
    if (isDirectory(current)) continue;
    if (::mkdir(current.c_str(), 0700) != 0) {
      error = describeErrno("create directory", current);
      return false;
    }
    if (!syncDirectory(directoryOf(current), error)) return false;
  }
  return true;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes and syncs the staging file; on failure removes it again.
bool writeStagingFile(const std::string& staging, std::string_view contents, std::string& error) {
  const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = describeErrno("create", staging);
    return false;
  }
  bool ok = writeAll(fd, contents);
  if (!ok) error = describeErrno("write", staging);
  if (ok && ::fsync(fd) != 0) {
    error = describeErrno("fsync", staging);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = describeErrno("close", staging);
    ok = false;
  }
  if (!ok) ::unlink(staging.c_str());
  return ok;
}

}  // namespace

FileContents readFileBounded(const std::string& path, size_t maxBytes) {
  FileContents result;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return result;
    result.status = FileContents::Status::Failed;
    result.error = describeErrno("stat", path);
    return result;
  }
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
  if (result.status == FileContents::Status::Failed) result.bytes.clear();
  return result;
}

std::string stagingPathFor(const std::string& path) { return path + ".tmp"; }

bool replaceFileDurably(const std::string& path, std::string_view contents, std::string& error) {
  if (path.empty()) {
    error = "no file path given";
    return false;
  }
  const std::string dir = directoryOf(path);
  if (!makeDirectories(dir, error)) return false;
  const std::string staging = stagingPathFor(path);
  if (!writeStagingFile(staging, contents, error)) return false;
  if (::rename(staging.c_str(), path.c_str()) != 0) {
    error = describeErrno("rename over", path);
    ::unlink(staging.c_str());
    return false;
  }
  return syncDirectory(dir, error);
}

std::optional<std::string> setFileAside(const std::string& path, std::string& error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return std::string();
  const std::string base = path + ".corrupt-" + std::to_string(std::time(nullptr));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    // link() refuses an existing name, so an earlier set-aside file is never replaced.
    if (::link(path.c_str(), name.c_str()) != 0) {
      if (errno == EEXIST) continue;
      if (errno == ENOENT) return std::string();
      // No hard links here: move the file instead, again only to a name not yet taken.
      if (::lstat(name.c_str(), &st) == 0) continue;
      if (::rename(path.c_str(), name.c_str()) != 0) {
        error = describeErrno("move aside", path);
        return std::nullopt;
      }
    }
    std::string syncError;
    syncDirectory(directoryOf(path), syncError);  // the copy exists either way; best effort
    return name;
  }
  error = "no free name to set " + path + " aside";
  return std::nullopt;
}

}  // namespace pimble
