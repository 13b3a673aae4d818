#pragma once
// Writing whole files so that a crash, a power cut or a full disk never leaves a half-written
// file under the real name, and never follows a link someone planted. Every change goes through
// a Disk, the real one unless a test gives its own. None of these throws; failures come back as
// text.
#include <cerrno>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/disk.h"

namespace pimble {

// "what path: the system's words for code", for a failed call on a file.
std::string describeErrno(std::string_view what, const std::string& path, int code = errno);

// The folder a path lies in ("." for a bare name).
std::string directoryOf(const std::string& path);

// Makes a rename or a new entry in `dir` survive power loss. Some file systems cannot sync a
// directory (EINVAL); there is nothing more to do on those.
bool syncDirectory(const std::string& dir, std::string& error, Disk& disk = systemDisk());

// Makes `dir` and any missing parents with mode 0700, syncing each parent as it goes.
bool makeDirectories(const std::string& dir, std::string& error, Disk& disk = systemDisk());

// Writes `staging`, fsyncs it, renames it over `path` and fsyncs the folder, so after a crash
// `path` holds either the old or the new contents in full. Missing folders are made (0700), the
// file gets 0600. On failure `path` is left untouched and the staging file removed.
bool replaceFileDurably(const std::string& path, const std::string& staging, std::string_view contents,
                        std::string& error, Disk& disk = systemDisk());

// Puts `bytes` in a new file at `path`, which must not exist yet: they go to a fresh temporary
// beside it (O_CREAT|O_EXCL|O_NOFOLLOW under an unpredictable name, so nothing planted there is
// written through), which is synced, moved to `path` without replacing anything, and the folder
// synced. Missing folders are made (0700), the file gets 0644. On failure nothing is left under
// `path` or the temporary's name; `error` says why ("exists" when the name was taken).
bool writeNewFileDurably(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                         Disk& disk = systemDisk());

}  // namespace pimble
