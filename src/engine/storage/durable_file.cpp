/*
 * Writes whole files through a second name: the bytes go to a staging or temporary file, which is
 * synced and closed, then renamed into place, and last the folder is synced. Both writers share
 * the steps for making folders, filling the file and syncing the folder. They differ at the
 * rename, where one replaces what is at the path and the other refuses to. The order matters:
 * renaming before the sync could leave the real name on incomplete data after a power cut.
 */
#include "engine/storage/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

namespace pimble {

// The default code is errno as it stands at the call, so build the text before any clean-up that
// may change errno.
std::string describeErrno(std::string_view what, const std::string& path, int code) {
  return std::string(what) + " " + path + ": " + std::system_category().message(code);
}

namespace {

bool isDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A write may take only part of the bytes: if 4 of 10 are accepted, the next round offers the
// remaining 6. An interrupted call is simply repeated.
bool writeAll(Disk& disk, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = disk.write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {  // no progress and no reason: treat as a full disk rather than spin
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes, syncs and closes an open file; on failure closes it and says why.
bool fillAndSync(Disk& disk, int fd, const std::string& name, std::string_view contents, std::string& error) {
  bool ok = writeAll(disk, fd, contents);
  if (!ok) error = describeErrno("write", name);
  if (ok && disk.fsync(fd) != 0) {
    error = describeErrno("fsync", name);
    ok = false;
  }
  // The close comes first in the condition so that it happens on every path. Its own failure is
  // reported only if nothing failed earlier, which keeps the first cause in error.
  if (disk.close(fd) != 0 && ok) {
    error = describeErrno("close", name);
    ok = false;
  }
  return ok;
}

// ".<name>.<16 random hex digits>.tmp" beside `path`: hidden, and not guessable in advance.
std::string temporaryNameFor(const std::string& path) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device entropy;
  std::string suffix;
  // Each round turns the low 16 bits into four digits, lowest first, so bits ending in 0x1a2b add
  // "b2a1"; four rounds give 16 digits.
  for (int i = 0; i < 4; ++i) {
    const unsigned bits = entropy();
    for (int shift = 0; shift < 16; shift += 4) suffix += kDigits[(bits >> shift) & 15];
  }
  const std::filesystem::path p(path);
  // Staying in the same folder keeps the later move within one file system, which rename and link
  // both need.
  return (p.parent_path() / ("." + p.filename().string() + "." + suffix + ".tmp")).string();
}

}  // namespace

std::string directoryOf(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

bool syncDirectory(const std::string& dir, std::string& error, Disk& disk) {
  const int fd = disk.open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) {
    error = describeErrno("open directory", dir);
    return false;
  }
  // EINVAL counts as success here, since it means the file system cannot sync a directory.
  const bool synced = disk.fsync(fd) == 0 || errno == EINVAL;
  if (!synced) error = describeErrno("fsync directory", dir);
  disk.close(fd);
  return synced;
}

bool makeDirectories(const std::string& dir, std::string& error, Disk& disk) {
  if (isDirectory(dir)) return true;
  std::filesystem::path sofar;
  // Grows the path one part at a time: "a/b/c" is checked as "a", "a/b" and "a/b/c", and each
  // level that is missing is made before the next.
  for (const auto& part : std::filesystem::path(dir)) {
    sofar /= part;
    const std::string current = sofar.string();
    if (isDirectory(current)) continue;
    if (disk.mkdir(current.c_str(), 0700) != 0) {
      error = describeErrno("create directory", current);
      return false;
    }
    // A new folder is an entry in its parent, so the parent must be synced for it to survive power
    // loss.
    if (!syncDirectory(directoryOf(current), error, disk)) return false;
  }
  return true;
}

// staging must be on the same file system as path, in a folder that exists by then: only the
// folder of path is made and synced here.
bool replaceFileDurably(const std::string& path, const std::string& staging, std::string_view contents,
                        std::string& error, Disk& disk) {
  if (path.empty()) {
    error = "no file path given";
    return false;
  }
  const std::string dir = directoryOf(path);
  if (!makeDirectories(dir, error, disk)) return false;
  // A staging file left by an earlier crash is emptied and reused, while a symbolic link under
  // that name makes the open fail.
  const int fd = disk.open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = describeErrno("create", staging);
    return false;
  }
  if (!fillAndSync(disk, fd, staging, contents, error)) {
    disk.unlink(staging.c_str());
    return false;
  }
  if (disk.rename(staging.c_str(), path.c_str()) != 0) {
    error = describeErrno("rename over", path);
    disk.unlink(staging.c_str());
    return false;
  }
  return syncDirectory(dir, error, disk);
}

bool writeNewFileDurably(const std::string& path, std::span<const uint8_t> bytes, std::string& error, Disk& disk) {
  if (path.empty()) {
    error = "no file path given";
    return false;
  }
  const std::string dir = directoryOf(path);
  if (!makeDirectories(dir, error, disk)) return false;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temporary = temporaryNameFor(path);
    fd = disk.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name already taken is worth another try with new digits. Other errors end the loop at
    // once, with errno intact for the message below.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = describeErrno("create", temporary);
    return false;
  }
  const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!fillAndSync(disk, fd, temporary, contents, error)) {
    disk.unlink(temporary.c_str());
    return false;
  }
  if (disk.renameNoReplace(temporary.c_str(), path.c_str()) != 0) {
    // The text is made before the unlink, which could overwrite errno.
    error = errno == EEXIST ? path + " exists" : describeErrno("rename to", path);
    disk.unlink(temporary.c_str());
    return false;
  }
  if (syncDirectory(dir, error, disk)) return true;
  disk.unlink(path.c_str());  // ours (the move refused to replace anything), and not durable
  return false;
}

}  // namespace pimble
