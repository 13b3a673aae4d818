#pragma once
// A sound clip: the data path it is known by and the file it plays from.
#include <string>

namespace pimble {

struct AudioClip {
  std::string name;  // data path, e.g. "sounds/click.wav"
  std::string path;  // file on disk
  float length = 0;  // seconds; 0 when unknown (see clipLengthSeconds)
};

}  // namespace pimble
