#pragma once
// A sound clip: the data path it is known by and the file it plays from. A line the baby says is
// one clip with a take per language.
#include <map>
#include <memory>
#include <string>

namespace pimble {

struct AudioClip {
  std::string name;  // data path, e.g. "sounds/click.wav"
  std::string path;  // file on disk
  float length = 0;  // seconds; 0 when unknown (see clipLengthSeconds)
  // A line: its take in each language that has one (by language code, "es"), and the wordless
  // sound (a giggle, "mmm") a language without a take hears instead. `path` and `length` are
  // those of the English take, else of the wordless sound. Empty for any other clip.
  std::map<std::string, std::shared_ptr<const AudioClip>> takes;
  std::shared_ptr<const AudioClip> wordless;
};

// What a player of `language` hears of `clip`: the take in that language; where there is none,
// the wordless sound, so the baby never speaks a language the child may not know; without one,
// the English take. A clip that is no line is heard as it is. Null for a null clip.
std::shared_ptr<const AudioClip> takeIn(const std::shared_ptr<const AudioClip>& clip, const std::string& language);

}  // namespace pimble
