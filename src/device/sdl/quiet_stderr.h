#pragma once
// Keeps a library's own chatter off standard error for a moment: ALSA prints eight lines when
// there is no sound card, before SDL can even say so in one. Whatever the library says is
// still reported through its error string; only the raw prints go.
namespace pimble {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;  // the real standard error while it is quiet
};

}  // namespace pimble
