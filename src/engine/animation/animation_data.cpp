/*
 * Turns a JSON document into an AnimatorController and computes track values during playback.
 * Parsing descends from the document to its clips, then to tracks and events, then to keys.
 * Readers return an error text and stop at the first fault, while the levels above put their own
 * label in front, so the message reads as a path to the bad value. Keys and events leave the
 * parser sorted by time, an order that AnimationTrack::sample and the event loop in
 * Animator::advance depend on.
 */
#include "engine/animation/animation_data.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene/field_traits.h"

namespace pimble {
namespace {

using nlohmann::json;

// readTrack searches this list by comparing animatedPropertyName of each entry with the text in
// the data. A new enumerator therefore needs an entry here as well as a name there before a track
// can use it.
constexpr AnimatedProperty kProperties[] = {AnimatedProperty::LocalPosition, AnimatedProperty::LocalScale,
                                            AnimatedProperty::LocalRotation, AnimatedProperty::Alpha,
                                            AnimatedProperty::Sprite,        AnimatedProperty::Active};

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

// Each reader returns an error text, empty on success.
std::string checkKeys(const json& j, std::initializer_list<const char*> allowed) {
  // Callers run this before any member lookup, so a misspelt optional key is reported instead of
  // silently leaving the default in place.
  if (!j.is_object()) return "expected an object, got " + jsonTypeName(j);
  for (const auto& item : j.items()) {
    const std::string& key = item.key();  // a named reference: clang 14 lambdas cannot capture bindings
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
      return "unknown key " + inQuotes(key);
  }
  return {};
}

std::string readInt(const json& j, int& out) {
  if (!j.is_number_integer()) return "expected an integer, got " + jsonTypeName(j);
  // Unsigned values are compared as unsigned because a huge one read as long long could turn
  // negative and slip past the upper bound. 2147483647 is accepted, 2147483648 is refused.
  if (j.is_number_unsigned() ? j.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)
                             : (j.get<long long>() < INT_MIN || j.get<long long>() > INT_MAX))
    return "integer out of range";
  out = j.get<int>();
  return {};
}

std::string readFloat(const json& j, float& out) {
  if (!j.is_number()) return "expected a number, got " + jsonTypeName(j);
  const double d = j.get<double>();
  // The limit is tested on the double, before narrowing: 1e30 lies well inside the float range of
  // about 3.4e38, so the cast below cannot overflow to infinity.
  if (!std::isfinite(d) || std::fabs(d) > 1e30) return "number out of range";
  out = static_cast<float>(d);
  return {};
}

std::string readText(const json& j, std::string& out) {
  if (!j.is_string()) return "expected text, got " + jsonTypeName(j);
  out = j.get<std::string>();
  return {};
}

std::string readBool(const json& j, bool& out) {
  if (!j.is_boolean()) return "expected a boolean, got " + jsonTypeName(j);
  out = j.get<bool>();
  return {};
}

// Reads `key` of `j` when present (or fails when it is required and missing); errors name the key.
template <class T, class Read>
std::string member(const json& j, const char* key, T& out, Read read, bool required) {
  // A missing optional key leaves `out` untouched, so the default already in the struct stands. A
  // key that is present but null does not count as missing; it goes to the reader, which may
  // refuse it.
  auto it = j.find(key);
  if (it == j.end()) return required ? std::string("missing ") + inQuotes(key) : std::string();
  std::string e = read(*it, out);
  return e.empty() ? e : std::string(key) + ": " + e;
}

// The integer test has to come before is_number(), which is true for integers too: 3 is stored as
// an int, 3.0 as a float. Null gives the empty argument.
std::string readArg(const json& j, Arg& out) {
  if (j.is_null()) out = std::monostate{};
  else if (j.is_boolean()) out = j.get<bool>();
  else if (j.is_string()) out = j.get<std::string>();
  else if (j.is_number_integer()) {
    int v = 0;
    if (auto e = readInt(j, v); !e.empty()) return e;
    out = v;
  } else if (j.is_number()) {
    float v = 0;
    if (auto e = readFloat(j, v); !e.empty()) return e;
    out = v;
  } else {
    return "expected an integer, number, boolean or text, got " + jsonTypeName(j);
  }
  return {};
}

// A stream keeps messages short: 1.5 prints as "1.5", where std::to_string would give "1.500000".
std::string number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Both ends are allowed, so a clip of length 0 accepts just the time 0.
std::string checkTime(float t, float length) {
  if (t < 0 || t > length) return "time " + number(t) + " lies outside the clip (0 to " + number(length) + ")";
  return {};
}

// Holds the loader by reference, so a reader must not outlive it. A failed read can leave the
// output partly filled, and the caller has to discard it.
class ControllerReader {
 public:
  explicit ControllerReader(const SpriteRefLoader& loadSprite) : loadSprite_(loadSprite) {}

  std::string read(const json& doc, AnimatorController& out) {
    if (auto e = checkKeys(doc, {"name", "defaultState", "clips"}); !e.empty()) return e;
    if (auto e = member(doc, "name", out.name, readText, false); !e.empty()) return e;
    // The default state is not matched against the clips. If no clip owns it, Animator::bind finds
    // no clip and plays nothing until another state is set.
    if (auto e = member(doc, "defaultState", out.defaultState, readInt, false); !e.empty()) return e;
    auto clips = doc.find("clips");
    if (clips == doc.end()) return "missing 'clips'";
    if (!clips->is_array()) return "clips: expected a list, got " + jsonTypeName(*clips);
    std::set<int> states;
    for (size_t i = 0; i < clips->size(); ++i) {
      AnimationClip clip;
      const json& c = (*clips)[i];
      // Name the clip as soon as its name is known, its index before that.
      std::string label = "clip " + std::to_string(i);
      if (c.is_object())
        if (auto n = c.find("name"); n != c.end() && n->is_string()) label = "clip " + inQuotes(n->get<std::string>());
      if (auto e = readClip(c, clip); !e.empty()) return label + ": " + e;
      // States must be unique because clipForState returns the first match and would hide a later
      // clip. `other` cannot be null here: a state enters the set in the same pass that appends
      // its clip, so the earlier owner is already in out.clips.
      if (!states.insert(clip.state).second) {
        const AnimationClip* other = out.clipForState(clip.state);
        return label + ": state " + std::to_string(clip.state) + " already belongs to clip " + inQuotes(other->name);
      }
      out.clips.push_back(std::move(clip));
    }
    return {};
  }

 private:
  std::string readClip(const json& c, AnimationClip& clip) {
    if (auto e = checkKeys(c, {"name", "state", "length", "loop", "tracks", "events"}); !e.empty()) return e;
    if (auto e = member(c, "name", clip.name, readText, true); !e.empty()) return e;
    if (clip.name.empty()) return "name: must not be empty";
    if (auto e = member(c, "state", clip.state, readInt, true); !e.empty()) return e;
    // Length is read before the tracks and events because their times are checked against it. Zero
    // is accepted; Animator::advance does not wrap such a clip even when it loops.
    if (auto e = member(c, "length", clip.length, readFloat, true); !e.empty()) return e;
    if (clip.length < 0) return "length: must not be negative";
    if (auto e = member(c, "loop", clip.loop, readBool, false); !e.empty()) return e;
    if (auto e = readList(c, "tracks", clip.tracks, [&](const json& t, AnimationTrack& track) {
          return readTrack(t, clip.length, track);
        });
        !e.empty())
      return e;
    if (auto e = readList(c, "events", clip.events, [&](const json& ev, AnimationEvent& event) {
          return readEvent(ev, clip.length, event);
        });
        !e.empty())
      return e;
    // Events may be listed in any order in the data. The stable sort keeps those with equal times
    // in their listed order, which is also the order they are sent in.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return {};
  }

  // An optional list of `key`; each element's error is prefixed "track 2: " (the key's singular).
  template <class T, class Read>
  std::string readList(const json& c, const char* key, std::vector<T>& out, Read read) {
    auto it = c.find(key);
    if (it == c.end()) return {};
    if (!it->is_array()) return std::string(key) + ": expected a list, got " + jsonTypeName(*it);
    const std::string singular = std::string(key).substr(0, std::string(key).size() - 1);
    for (size_t i = 0; i < it->size(); ++i) {
      T item;
      if (auto e = read((*it)[i], item); !e.empty()) return singular + " " + std::to_string(i) + ": " + e;
      out.push_back(std::move(item));
    }
    return {};
  }

  std::string readTrack(const json& t, float length, AnimationTrack& track) {
    if (auto e = checkKeys(t, {"path", "property", "keys"}); !e.empty()) return e;
    if (auto e = member(t, "path", track.path, readText, false); !e.empty()) return e;
    std::string property;
    // The property must be known before the keys are read, since it decides which type readKey
    // expects for their values.
    if (auto e = member(t, "property", property, readText, true); !e.empty()) return e;
    auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                              [&](AnimatedProperty p) { return property == animatedPropertyName(p); });
    if (known == std::end(kProperties)) return "unknown property " + inQuotes(property);
    track.property = *known;
    auto keys = t.find("keys");
    if (keys == t.end()) return "missing 'keys'";
    if (!keys->is_array() || keys->empty()) return "keys: expected a list of [time, value] pairs, at least one";
    for (size_t i = 0; i < keys->size(); ++i) {
      AnimationKey key;
      // Labels pile up on the way out: a bad time in the first key of the third track of clip
      // 'walk' ends as "clip 'walk': track 2: key 0: time: number out of range".
      if (auto e = readKey((*keys)[i], track.property, length, key); !e.empty())
        return "key " + std::to_string(i) + ": " + e;
      track.keys.push_back(std::move(key));
    }
    // Stability gives two keys at one time a meaning, a jump. With 0 at time 0, then 5 and 9 both
    // at time 1, the value climbs towards 5 and is 9 from time 1 on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    return {};
  }

  std::string readKey(const json& k, AnimatedProperty property, float length, AnimationKey& key) {
    if (!k.is_array()) return "expected [time, value], got " + jsonTypeName(k);
    if (k.size() != 2) return "expected [time, value], got a list of " + std::to_string(k.size());
    if (auto e = readFloat(k[0], key.time); !e.empty()) return "time: " + e;
    if (auto e = checkTime(key.time, length); !e.empty()) return e;
    const json& v = k[1];
    std::string e;
    // The type stored here must match what sample() and Animator::writeValues take out with
    // std::get for the same property; a mismatch would throw during playback.
    switch (property) {
      case AnimatedProperty::LocalPosition:
      case AnimatedProperty::LocalScale: {
        // A scale given as [x, y] keeps z at 1, a position keeps it at 0.
        Vec3 vec = property == AnimatedProperty::LocalScale ? Vec3{1, 1, 1} : Vec3{};
        e = readVec(v, &vec.x, 3, 2);
        key.value = vec;
        break;
      }
      case AnimatedProperty::LocalRotation:
      case AnimatedProperty::Alpha: {
        float f = 0;
        e = readFloat(v, f);
        key.value = f;
        break;
      }
      case AnimatedProperty::Active: {
        bool b = false;
        e = readBool(v, b);
        key.value = b;
        break;
      }
      case AnimatedProperty::Sprite:
        // Storing a typed null first keeps the variant on its sprite alternative, so a null key is
        // a valid value that clears the picture.
        key.value = std::shared_ptr<Sprite>();
        if (!v.is_null()) {
          std::shared_ptr<Sprite> sprite = loadSprite_ ? loadSprite_(v, e) : nullptr;
          // A loader that gives its own reason keeps it; one that is unset, or returns null
          // without a text, gets this general message. Either way a sprite that fails to load
          // rejects the whole controller.
          if (!sprite && e.empty()) e = "cannot load sprite " + v.dump();
          key.value = std::move(sprite);
        }
        break;
    }
    return e.empty() ? e : "value: " + e;
  }

  std::string readEvent(const json& ev, float length, AnimationEvent& event) {
    if (auto e = checkKeys(ev, {"time", "method", "arg"}); !e.empty()) return e;
    if (auto e = member(ev, "time", event.time, readFloat, true); !e.empty()) return e;
    if (auto e = checkTime(event.time, length); !e.empty()) return e;
    if (auto e = member(ev, "method", event.method, readText, true); !e.empty()) return e;
    if (event.method.empty()) return "method: must not be empty";
    return member(ev, "arg", event.arg, readArg, false);
  }

  const SpriteRefLoader& loadSprite_;
};

}  // namespace

// These spellings are part of the data format as well as of log messages, so changing one makes
// existing tracks that use it fail to parse.
const char* animatedPropertyName(AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::LocalPosition: return "localPosition";
    case AnimatedProperty::LocalScale: return "localScale";
    case AnimatedProperty::LocalRotation: return "localRotation";
    case AnimatedProperty::Alpha: return "alpha";
    case AnimatedProperty::Sprite: return "sprite";
    case AnimatedProperty::Active: return "active";
  }
  return "?";
}

// Sprites and active flags have no in-between values, so they hold the earlier key's value until
// the next key's time is reached.
bool isInterpolated(AnimatedProperty property) {
  return property != AnimatedProperty::Sprite && property != AnimatedProperty::Active;
}

// Expects keys sorted by time and finds the first one strictly later than t, so a time exactly on
// a key yields that key's value. Before the first key and after the last the nearest value is
// held. With 0 at time 0 and 10 at time 2, t = 0.5 gives u = 0.25 and the value 2.5.
KeyValue AnimationTrack::sample(float t) const {
  if (keys.empty()) return {};
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const AnimationKey& k) { return time < k.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const AnimationKey& a = *(next - 1);
  const AnimationKey& b = *next;
  if (!isInterpolated(property)) return a.value;
  const float u = (t - a.time) / (b.time - a.time);  // b.time > t >= a.time, so the span is positive
  // The first key's type decides how to blend, and the second must hold the same type or std::get
  // throws; readKey ensures this by choosing the type from the track's property.
  if (const Vec3* va = std::get_if<Vec3>(&a.value)) return lerp(*va, std::get<Vec3>(b.value), u);
  const float fa = std::get<float>(a.value);
  // Rotation is blended as a plain number with no wrap-around: halfway from 350 to 10 is 180, not
  // 0.
  return fa + (std::get<float>(b.value) - fa) * u;
}

// The pointer leads into the `clips` vector, so it holds only while the controller lives and that
// vector is not changed. Animator keeps a shared_ptr to the controller for this reason.
const AnimationClip* AnimatorController::clipForState(int state) const {
  for (const AnimationClip& c : clips)
    if (c.state == state) return &c;
  return nullptr;
}

std::shared_ptr<AnimatorController> parseAnimatorController(const nlohmann::json& doc, const SpriteRefLoader& loadSprite,
                                                            std::string& error) {
  auto controller = std::make_shared<AnimatorController>();
  error = ControllerReader(loadSprite).read(doc, *controller);
  // The half-read controller is dropped on failure, so callers get either a complete one with an
  // empty `error` or null with a text.
  if (!error.empty()) return nullptr;
  return controller;
}

std::optional<AnimatorController> parseAnimatorController(const nlohmann::json& doc, const std::string& fileForErrors,
                                                          const SpritePathLoader& loadSprite, std::string& error) {
  // Adapts a loader that takes paths to one that takes any JSON reference, so the type check on
  // the path happens here. It captures by reference, which is enough because it is used only
  // during this call.
  SpriteRefLoader byRef = [&](const json& ref, std::string& e) -> std::shared_ptr<Sprite> {
    if (!ref.is_string()) {
      e = "expected a sprite path or null, got " + jsonTypeName(ref);
      return nullptr;
    }
    return loadSprite ? loadSprite(ref.get<std::string>(), e) : nullptr;
  };
  std::shared_ptr<AnimatorController> c = parseAnimatorController(doc, byRef, error);
  if (!c) {
    error = fileForErrors + ": " + error;
    return std::nullopt;
  }
  if (c->name.empty()) c->name = fileForErrors;
  // The local pointer is the sole owner, so the contents can be moved out instead of copying every
  // clip.
  return std::move(*c);
}

// Lists each method name once, in the order of first appearance: events calling A, B and A again
// give A, B. Within a clip that order follows the sorted event times.
std::vector<std::string> animatorEventMethods(const AnimatorController& controller) {
  std::vector<std::string> out;
  for (const AnimationClip& clip : controller.clips)
    for (const AnimationEvent& ev : clip.events)
      if (std::find(out.begin(), out.end(), ev.method) == out.end()) out.push_back(ev.method);
  return out;
}

}  // namespace pimble
