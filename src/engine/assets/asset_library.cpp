/*
 * Turns data-relative paths and names into shared pictures, sprites, fonts, sounds, animation
 * controllers, template objects and pieces, loading each on first ask and answering later asks
 * from a cache. Requests build on one another: a controller's sprite keys come through sprite(), a
 * sprite through texture(), and a voice line through the clips of its takes. A failed ask returns
 * null and describes the problem in the error argument; fonts and templates remember their
 * failures, the others try again next time. Pictures and sprites can be dropped once nothing
 * outside holds them, while templates are kept per engine until releaseEngine().
 */
#include "engine/assets/asset_library.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/animation/animation_data.h"
#include "engine/audio/audio.h"
#include "engine/media/audio_clip_length.h"
#include "engine/assets/voice_lines.h"
#include "engine/core/text_table.h"
#include "engine/scene/field_traits.h"
#include "engine/media/font.h"
#include "engine/core/json_file.h"
#include "engine/scene/object.h"
#include "engine/assets/object_builder.h"
#include "engine/media/png.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

using nlohmann::json;

// Gives decoder keys one form, so ".PNG", "PNG" and "png" all become "png". The cast to unsigned
// char matters because tolower is undefined for negative char values.
std::string lowerExtension(std::string ext) {
  if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

std::string extensionOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: "art.v2/duck" has no extension, while
  // "art.v2/duck.png" gives "png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return lowerExtension(path.substr(dot + 1));
}

// The names of the .json files in `folder`, sorted.
std::vector<std::string> jsonFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // Directory iteration has no defined order, so sorting keeps the list the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

bool isFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Checks a data-relative asset path; returns an error text, empty when it is usable.
std::string checkAssetPath(const std::string& path, const char* what) {
  if (!isSafeRelativePath(path))
    return std::string("bad ") + what + " path \"" + path + "\" (it must be relative to the data folder and stay inside it)";
  return {};
}

}  // namespace

// Trailing slashes go because the paths built here add their own: "data//" becomes "data". The
// size check leaves a lone "/" as it is.
AssetLibrary::AssetLibrary(std::string dataDir) : dataDir_(std::move(dataDir)) {
  while (dataDir_.size() > 1 && dataDir_.back() == '/') dataDir_.pop_back();
  // The PNG decoder ignores the pixels-per-unit argument, which is there for decoders whose result
  // depends on it.
  decoders_["png"] = [](const std::string& file, float) -> std::shared_ptr<Texture> {
    std::optional<Texture> t = loadPngFile(file);
    return t ? std::make_shared<Texture>(std::move(*t)) : nullptr;
  };
}

AssetLibrary::~AssetLibrary() = default;

// Replaces any decoder already set for the extension, the built-in PNG one included. An empty
// function makes texture() report that kind of file as having no decoder.
void AssetLibrary::setImageDecoder(std::string extension, ImageDecoder decoder) {
  decoders_[lowerExtension(std::move(extension))] = std::move(decoder);
}

std::shared_ptr<Texture> AssetLibrary::texture(const std::string& path, float pixelsPerUnit, std::string& error) {
  // The assignment also clears whatever text the caller's error held before, since a usable path
  // yields an empty string.
  if (error = checkAssetPath(path, "picture"); !error.empty()) return nullptr;
  // The scale is part of the key because the decoder receives it: one file asked for at two scales
  // is decoded and kept twice.
  auto key = std::make_pair(path, pixelsPerUnit);
  if (auto it = textures_.find(key); it != textures_.end()) {
    // asked_ is a running counter rather than a clock; a higher number means a more recent ask,
    // which is how forgetUnused() finds the oldest picture.
    it->second.lastAsked = ++asked_;
    return it->second.texture;
  }
  const std::string file = fileFor(path);
  auto decoder = decoders_.find(extensionOf(path));
  if (decoder == decoders_.end() || !decoder->second) {
    error = "picture \"" + path + "\": no decoder for this kind of file";
    return nullptr;
  }
  if (!isFile(file)) {
    error = "missing picture file \"" + path + "\"";
    return nullptr;
  }
  std::shared_ptr<Texture> t = decoder->second(file, pixelsPerUnit);
  if (!t) {
    error = "picture \"" + path + "\" cannot be decoded";
    return nullptr;
  }
  // Runs before the new picture is stored. At this point only the local pointer holds it, so once
  // in the map it would look like any other picture in use by one holder.
  forgetUnused();
  textures_[key] = {t, ++asked_};
  return t;
}

// Trims pictures held by nobody but the library, least recently asked first, until their pixels
// fit within kUnusedBytes. A use count of 1 means the map's own pointer is the last one, so
// anything a caller still holds stays.
void AssetLibrary::forgetUnused() {
  // A sprite only the library holds keeps its texture held too: those go first.
  std::erase_if(sprites_, [](const auto& item) { return item.second.use_count() == 1; });
  // A picture still to be made holds no pixels, and is not made just to be weighed.
  auto bytes = [](const Texture& t) { return t.pixelsMade() ? size_t(t.width()) * size_t(t.height()) * sizeof(Rgba) : 0; };
  size_t unused = 0;
  for (const auto& [key, entry] : textures_)
    if (entry.texture.use_count() == 1) unused += bytes(*entry.texture);
  // While the total is above the limit at least one unused picture remains to account for it, so
  // the search below finds an entry and erase never gets end(). Pictures without pixels weigh 0
  // and may go along the way without lowering the total.
  while (unused > kUnusedBytes) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
      if (it->second.texture.use_count() == 1 && (oldest == textures_.end() || it->second.lastAsked < oldest->second.lastAsked))
        oldest = it;
    unused -= bytes(*oldest->second.texture);
    textures_.erase(oldest);
  }
}

// Hands out shared pointers, so the listed pictures count as in use and forgetUnused() leaves them
// alone while the caller holds the list.
std::vector<std::shared_ptr<Texture>> AssetLibrary::picturesToMake() const {
  std::vector<std::shared_ptr<Texture>> out;
  for (const auto& [key, entry] : textures_)
    if (!entry.texture->pixelsMade()) out.push_back(entry.texture);
  return out;
}

std::shared_ptr<FontFace> AssetLibrary::font(const std::string& path, std::string& error) {
  if (auto it = fonts_.find(path); it != fonts_.end()) {
    error = it->second.second;
    return it->second.first;
  }
  std::shared_ptr<FontFace> face;
  // Each branch either fills error or produces a face, and the first that applies ends the chain.
  // A bad path needs no body of its own: its text is already in error.
  if (error = checkAssetPath(path, "font"); !error.empty()) {
  } else if (!fontLoader_) {
    error = "font \"" + path + "\": no font support here";
  } else if (!isFile(fileFor(path))) {
    error = "missing font file \"" + path + "\"";
  } else if (face = fontLoader_(fileFor(path), error); !face) {
    error = "font \"" + path + "\" cannot be opened: " + error;
  }
  // Failures are stored with their text, so a repeated ask gets the same null and the same message
  // without opening the file again.
  fonts_[path] = {face, error};
  return face;
}

std::shared_ptr<Sprite> AssetLibrary::sprite(const json& ref, std::string& error) {
  // A null reference means no sprite and is no failure: error is left as it was, so a caller can
  // tell the two apart by passing in an empty string.
  if (ref.is_null()) return nullptr;
  // The serialised reference is the key. Objects dump with sorted keys, so the order in which rect
  // and pivot were written makes no difference, but "a.png" and {"texture": "a.png"} are separate
  // sprites over one shared texture.
  const std::string cacheKey = ref.dump();
  if (auto it = sprites_.find(cacheKey); it != sprites_.end()) return it->second;

  std::string path;
  std::optional<Rect> rect;
  Vec2 pivot{0.5f, 0.5f};
  float ppu = Sprite::kPixelsPerUnit;
  if (ref.is_string()) {
    path = ref.get<std::string>();
  } else if (ref.is_object()) {
    for (const auto& [key, value] : ref.items())
      if (key != "texture" && key != "rect" && key != "pivot" && key != "pixelsPerUnit") {
        // Unknown keys are refused so that a misspelt "pivot" is reported instead of quietly
        // leaving the centre default.
        error = "unknown key \"" + key + "\" in a sprite (it has texture, rect, pivot, pixelsPerUnit)";
        return nullptr;
      }
    if (!ref.contains("texture") || !ref["texture"].is_string()) {
      error = "sprite \"texture\": expected a picture file path";
      return nullptr;
    }
    path = ref["texture"].get<std::string>();
    if (ref.contains("rect")) {
      float r[4];
      if (std::string e = readVec(ref["rect"], r, 4, 4); !e.empty()) {
        error = "sprite \"rect\": " + e;
        return nullptr;
      }
      rect = Rect{r[0], r[1], r[2], r[3]};
    }
    if (ref.contains("pivot")) {
      // Writes two floats starting at pivot.x, which relies on y following x directly in Vec2.
      if (std::string e = readVec(ref["pivot"], &pivot.x, 2, 2); !e.empty()) {
        error = "sprite \"pivot\": " + e;
        return nullptr;
      }
    }
    if (ref.contains("pixelsPerUnit")) {
      const json& p = ref["pixelsPerUnit"];
      if (!p.is_number() || p.get<float>() <= 0) {
        error = "sprite \"pixelsPerUnit\": expected a positive number";
        return nullptr;
      }
      ppu = p.get<float>();
    }
  } else {
    error = "expected a picture path or {\"texture\": path, \"rect\": [x, y, w, h]}, got " + jsonTypeName(ref);
    return nullptr;
  }

  std::shared_ptr<Texture> tex = texture(path, ppu, error);
  if (!tex) return nullptr;
  const Rect whole{0, 0, float(tex->width()), float(tex->height())};
  const Rect r = rect.value_or(whole);
  // The rectangle may touch the picture's edges but not cross them: on a 64x64 picture [32, 0, 32,
  // 64] passes because 32 + 32 = 64, while [40, 0, 32, 64] reaches 72 and is refused.
  if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > whole.w || r.y + r.h > whole.h) {
    error = "sprite rect of \"" + path + "\" lies outside its " + std::to_string(tex->width()) + "x" +
            std::to_string(tex->height()) + " picture";
    return nullptr;
  }
  std::shared_ptr<Sprite> s = Sprite::make(tex, r, pivot, ppu);
  s->name = path;
  sprites_[cacheKey] = s;
  return s;
}

// A path listed among the voice lines becomes a line clip even if a sound file has the same path;
// any other path is read as a file. The voice line table is read on the first ask that misses the
// cache.
std::shared_ptr<AudioClip> AssetLibrary::clip(const std::string& path, std::string& error) {
  if (error = checkAssetPath(path, "sound"); !error.empty()) return nullptr;
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  if (!voiceLines_) voiceLines_ = VoiceLines::read(dataDir_, voiceLinesError_);
  if (const VoiceLine* line = voiceLines_->find(path)) return lineClip(path, *line, error);
  std::shared_ptr<AudioClip> c = fileClip(path, error);
  // A path that failed as a file might have been a voice line, so a problem reading the table is
  // added to the message.
  if (!c && !voiceLinesError_.empty()) error += " (the voice lines are unknown: " + voiceLinesError_ + ")";
  return c;
}

std::shared_ptr<AudioClip> AssetLibrary::fileClip(const std::string& path, std::string& error) {
  // Checked here as well as in clip() because lineClip() comes here directly, and several lines
  // may share one wordless sound.
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  const std::string file = fileFor(path);
  if (!isFile(file)) {
    error = "missing sound file \"" + path + "\"";
    return nullptr;
  }
  // A sound with no length is one the audio device would not play either.
  const float length = clipLengthSeconds(file);
  if (length <= 0) {
    error = "sound \"" + path + "\" is not a WAV or Ogg Vorbis file with sound in it";
    return nullptr;
  }
  auto c = std::make_shared<AudioClip>();
  c->name = path;
  c->path = file;
  c->length = length;
  clips_[path] = c;
  return c;
}

// Gathers a line's takes, one per language, and its wordless sound into a single clip. The parts
// are cached under their own paths as well, so they are shared with direct asks for those files.
std::shared_ptr<AudioClip> AssetLibrary::lineClip(const std::string& path, const VoiceLine& line, std::string& error) {
  // Whatever of the line is there to play: the data check names every take and sound it lacks.
  auto c = std::make_shared<AudioClip>();
  c->name = path;
  // Collects the messages of absent parts only to drop them; a line fails as a whole only when
  // nothing at all was found.
  std::string skipped;
  for (const std::string& language : VoiceLines::takeLanguages(dataDir_))
    if (auto take = fileClip(VoiceLines::takePath(language, line.line), skipped)) c->takes[language] = take;
  if (!line.wordless.empty()) c->wordless = fileClip(VoiceLines::wordlessPath(line.wordless), skipped);
  // Picks the sound that lends the clip its path and length: the take in TextTable::kReference if
  // there is one, else the wordless sound, else the first take in the map.
  std::shared_ptr<const AudioClip> reference = c->wordless;
  if (auto english = c->takes.find(TextTable::kReference); english != c->takes.end()) reference = english->second;
  if (!reference && !c->takes.empty()) reference = c->takes.begin()->second;
  if (!reference) {
    error = "voice line \"" + path + "\" (\"" + line.line + "\") has no take and no wordless sound under sounds/voice/";
    return nullptr;
  }
  c->path = reference->path;
  c->length = reference->length;
  clips_[path] = c;
  return c;
}

std::shared_ptr<AnimatorController> AssetLibrary::controller(const std::string& path, std::string& error) {
  if (error = checkAssetPath(path, "animation controller"); !error.empty()) return nullptr;
  if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
  const std::string file = fileFor(path);
  if (!isFile(file)) {
    error = "missing animation controller file \"" + path + "\"";
    return nullptr;
  }
  json doc;
  if (!readJsonFile(file, path, doc, error)) return nullptr;
  std::string problem;
  auto loadSprite = [this](const json& ref, std::string& e) { return sprite(ref, e); };
  std::shared_ptr<AnimatorController> c = parseAnimatorController(doc, loadSprite, problem);
  if (!c) {
    // The parser's message starts at the clip, so the file is named here.
    error = "animation controller \"" + path + "\": " + problem;
    return nullptr;
  }
  // The keys hold their sprites by shared pointer, so a cached controller keeps its sprites and
  // their textures from counting as unused.
  controllers_[path] = c;
  return c;
}

std::string AssetLibrary::templateFile(const std::string& name) const {
  return dataDir_ + "/templates/" + name + ".json";
}

bool AssetLibrary::hasTemplate(const std::string& name) const { return isSafeName(name) && isFile(templateFile(name)); }

std::vector<std::string> AssetLibrary::templateNames() const { return jsonFileNames(dataDir_ + "/templates"); }

// Builds a template once per engine and returns the same object afterwards. The library keeps
// ownership: the pointer is good until releaseEngine(). A template that failed is not read again;
// its stored errors are appended to fileErrors on each ask.
Object* AssetLibrary::templateObject(Engine& engine, const std::string& name, std::string& error,
                                     std::vector<std::string>* fileErrors) {
  if (!hasTemplate(name)) {
    error = "no template \"" + name + "\" (no file templates/" + name + ".json)";
    return nullptr;
  }
  auto& entries = templates_[&engine];
  if (auto it = entries.find(name); it != entries.end()) {
    TemplateEntry& t = it->second;
    // The entry exists before its tree is built, so a cycle ends here: if a uses b and b uses a,
    // the second ask for a finds it still building and gets an error instead of recursing without
    // end.
    if (t.building) {
      error = "template \"" + name + "\" refers back to itself; use an object path inside a template";
      return nullptr;
    }
    if (!t.root) {
      error = "template \"" + name + "\" has errors";
      if (fileErrors) fileErrors->insert(fileErrors->end(), t.errors.begin(), t.errors.end());
    }
    return t.root.get();
  }
  TemplateEntry& t = entries[name];  // std::map keeps the reference valid while others are added
  t.building = true;
  const std::string label = templateFile(name);
  json doc;
  std::string readError;
  if (!readJsonFile(label, label, doc, readError)) {
    t.errors.push_back(readError);
  } else {
    // The builder takes a list of objects, so the single document is wrapped in an array. The
    // request points at this local, which has to outlive the build call.
    const json list = json::array({doc});
    BuildRequest request{label, &list, "template", name};
    std::vector<std::unique_ptr<Object>> roots;
    t.errors = buildObjectTrees(engine, *this, request, roots);
    if (t.errors.empty() && roots.size() == 1) t.root = std::move(roots.front());
  }
  t.building = false;
  if (!t.root) {
    error = "template \"" + name + "\" has errors";
    if (fileErrors) fileErrors->insert(fileErrors->end(), t.errors.begin(), t.errors.end());
  }
  return t.root.get();
}

// Destroys the engine's template objects, so pointers from templateObject() dangle afterwards.
// Entries are keyed by address, and any left behind would be found by a later engine created at
// the same one.
void AssetLibrary::releaseEngine(const Engine& engine) { templates_.erase(&engine); }

std::string AssetLibrary::pieceFile(const std::string& name) const { return dataDir_ + "/pieces/" + name + ".json"; }

// The name is checked before it becomes part of a path, so an unsafe one never reaches the file
// system.
bool AssetLibrary::hasPiece(const std::string& name) const { return isSafeName(name) && isFile(pieceFile(name)); }

std::vector<std::string> AssetLibrary::pieceNames() const { return jsonFileNames(dataDir_ + "/pieces"); }

std::shared_ptr<const json> AssetLibrary::piece(const std::string& name, std::string& error) {
  if (auto it = pieces_.find(name); it != pieces_.end()) return it->second;
  if (!hasPiece(name)) {
    error = "no piece \"" + name + "\" (no file pieces/" + name + ".json)";
    return nullptr;
  }
  auto doc = std::make_shared<json>();
  const std::string file = pieceFile(name);
  if (!readJsonFile(file, file, *doc, error)) return nullptr;
  if (!doc->is_object()) {
    error = file + ": expected one object, got " + jsonTypeName(*doc);
    return nullptr;
  }
  // Stored only after the document has proved to be an object, so a failed piece is read afresh on
  // the next ask. Callers share this one document, which is why it is handed out as const.
  pieces_[name] = doc;
  return doc;
}

}  // namespace pimble
