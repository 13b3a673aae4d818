/*
 * Points the process's standard error at /dev/null while the object lives and restores it in the
 * destructor; on platforms other than Unix and Apple it does nothing.
 */
#include "device/sdl/quiet_stderr.h"

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pimble {

#if defined(__unix__) || defined(__APPLE__)
QuietStderr::QuietStderr() {
  // Text buffered earlier still reaches the real standard error.
  std::fflush(stderr);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
    ::close(saved_);
    saved_ = -1;
  }
  ::close(null);
}

QuietStderr::~QuietStderr() {
  // Nothing was redirected, so there is nothing to restore.
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}
#else
QuietStderr::QuietStderr() {}
QuietStderr::~QuietStderr() {}
#endif

}  // namespace pimble
