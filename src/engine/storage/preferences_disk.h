#pragma once
// POSIX file steps behind FilePreferences: a bounded read, and setting a damaged file aside under a fresh name. None of them throws; failures come back as text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/disk.h"

namespace pimble {

struct FileContents {
  // Cut: only the first maxBytes were read. Failed: nothing was read (not a regular file,
  // no permission, an I/O error).
  enum class Status { Read, Cut, Missing, Failed } status = Status::Missing;
  std::string bytes;
  std::string error;  // set when Cut or Failed
};

// Never blocks on something that is not a regular file (a FIFO, a device, a directory): its
// kind is checked before it is opened, and it is opened without waiting for a writer.
FileContents readFileBounded(const std::string& path, size_t maxBytes);

// Where replaceFileDurably stages the new contents. A killed write can leave it behind.
std::string stagingPathFor(const std::string& path);

// Keeps the current file at path under "<path>.corrupt-<unix time>[-n]", never replacing an
// existing file, and returns that name; an empty name if there was nothing at path. The file
// also stays at path when the file system allows a hard link, so a crash right after this loses
// nothing. nullopt (with error set) if it could not be set aside.
std::optional<std::string> setFileAside(const std::string& path, std::string& error, Disk& disk = systemDisk());

}  // namespace pimble
