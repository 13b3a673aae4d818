#pragma once
// Animation controllers as data: clips chosen by an integer state, each with keyed tracks and
// named events. Read from JSON files under data/anim/:
//
//   { "name": "duck",                 optional
//     "defaultState": 0,              optional, default 0: the state an Animator starts in
//     "clips": [ { "name": "idle", "state": 0, "length": 1.0, "loop": true,
//                  "tracks": [ { "path": "Eyes/Closed", "property": "active",
//                                "keys": [[0, false], [0.5, true]] } ],
//                  "events": [ { "time": 0.9, "method": "SetLevel", "arg": 2 } ] } ] }
//
// A track's path names a descendant of the animated object ("" is the object itself). Key values
// by property: localPosition and localScale [x, y] or [x, y, z]; localRotation (degrees) and
// alpha (the SpriteRenderer colour's) a number, all interpolated linearly; sprite a sprite
// reference or null and active a boolean, both held until the next key. Key and event times lie
// within 0..length; event arguments are an integer, number, boolean or text, or left out.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/arg.h"
#include "engine/core/math.h"

namespace pimble {

struct Sprite;

enum class AnimatedProperty { LocalPosition, LocalScale, LocalRotation, Alpha, Sprite, Active };

// The property's name in data ("localPosition", ...).
const char* animatedPropertyName(AnimatedProperty property);
// Linear properties blend between keys; the others step.
bool isInterpolated(AnimatedProperty property);

// Vec3 for placement vectors, float for rotation and alpha, bool for active, Sprite for sprite.
using KeyValue = std::variant<Vec3, float, bool, std::shared_ptr<Sprite>>;

struct AnimationKey {
  float time = 0;
  KeyValue value;
};

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<AnimationKey> keys;  // at least one, in time order

  // The track's value at clip time `t`: held before the first key and after the last; between
  // keys blended (interpolated properties) or the earlier key's (stepped ones).
  KeyValue sample(float t) const;
};

struct AnimationEvent {
  float time = 0;
  std::string method;
  Arg arg;
};

struct AnimationClip {
  std::string name;
  int state = 0;      // the value of the "state" parameter that selects this clip
  float length = 0;   // seconds
  bool loop = false;  // wraps at the end; otherwise holds its last frame
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // in time order (file order among equal times)
};

struct AnimatorController {
  std::string name;
  int defaultState = 0;
  std::vector<AnimationClip> clips;  // states are unique

  const AnimationClip* clipForState(int state) const;
};

// Resolves a sprite key's reference; returns null and sets `error` when it cannot.
using SpritePathLoader = std::function<std::shared_ptr<Sprite>(const std::string& path, std::string& error)>;
using SpriteRefLoader = std::function<std::shared_ptr<Sprite>(const nlohmann::json& ref, std::string& error)>;

// Reads a controller. On failure returns nothing and sets `error` to one line naming the file,
// the clip and the field: "data/anim/x.json: clip 'idle': track 1: unknown property 'colour'"
// (tracks, keys and events count from 0). Sprite keys are paths handed to `loadSprite`.
std::optional<AnimatorController> parseAnimatorController(const nlohmann::json& doc, const std::string& fileForErrors,
                                                          const SpritePathLoader& loadSprite, std::string& error);
// The same for a caller that names the file itself: `error` starts at the clip, and sprite keys
// may be any sprite reference the loader takes (a path or a {"texture": ...} object).
std::shared_ptr<AnimatorController> parseAnimatorController(const nlohmann::json& doc, const SpriteRefLoader& loadSprite,
                                                            std::string& error);

// Every method name the controller's events call, each once, for data checks.
std::vector<std::string> animatorEventMethods(const AnimatorController& controller);

}  // namespace pimble
