// Threads that work beside the game's (rasters, pictures warmed ahead) are wanted soon, frames
// now: on a busy machine the game's thread comes first, yet they are not starved (niceness 5 is
// a third of the share of a thread at the usual 0; SDL's low priority is the lowest there is).
#pragma once

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace pimble {

inline void lowerThisThreadsPriority() {
#ifdef __linux__
  setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 5);
#endif
}

}  // namespace pimble
