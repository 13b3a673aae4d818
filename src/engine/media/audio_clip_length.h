#pragma once
// How long a sound file plays, read from its headers without decoding, so clip ends can be timed
// with no audio device.
#include <string>

namespace pimble {

// Seconds of a WAV (RIFF) or Ogg Vorbis file, told apart by their contents. A file whose sound
// data was cut short counts for the part that is there. Returns 0 for anything unreadable:
// missing, not a regular file, another format, or headers that do not add up.
float clipLengthSeconds(const std::string& file);

}  // namespace pimble
