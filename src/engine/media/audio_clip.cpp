/*
 * Picks which recording of a clip is heard in a given language.
 */
#include "engine/media/audio_clip.h"

#include "engine/core/text_table.h"

namespace pimble {

std::shared_ptr<const AudioClip> takeIn(const std::shared_ptr<const AudioClip>& clip, const std::string& language) {
  if (!clip || (clip->takes.empty() && !clip->wordless)) return clip;
  if (auto it = clip->takes.find(language); it != clip->takes.end()) return it->second;
  if (clip->wordless) return clip->wordless;
  if (auto it = clip->takes.find(TextTable::kReference); it != clip->takes.end()) return it->second;
  // Reached when a line has, say, only a Spanish take and French is asked for.
  return clip;
}

}  // namespace pimble
