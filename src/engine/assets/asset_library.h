#pragma once
// The game's assets under the data folder, each loaded once and then shared: textures (PNG, or
// any format a front end adds a decoder for), sprites cut from them, sound clips, animation
// controllers, object templates and pieces.
//
// Asset paths are relative to the data folder ("art/duck.png") and may not leave it. Templates
// are object trees built from data/templates/<name>.json; they belong to one engine (objects
// keep a reference to theirs), live outside every scene and are only ever cloned. Pieces
// (data/pieces/<name>.json) are object descriptions that scene data places by name; the library
// only reads and keeps their JSON, the object builder expands them where they are placed.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/voice_lines.h"

namespace pimble {

class Engine;
class FontFace;
class Object;
class Texture;
struct AnimatorController;
struct AudioClip;
struct Sprite;

class AssetLibrary {
 public:
  // Turns a picture file into a texture; `pixelsPerUnit` tells a vector format how finely to
  // rasterise. Returns null when the file cannot be decoded.
  using ImageDecoder = std::function<std::shared_ptr<Texture>(const std::string& file, float pixelsPerUnit)>;
  // Opens a font file; null with `error` when it cannot.
  using FontLoader = std::function<std::shared_ptr<FontFace>(const std::string& file, std::string& error)>;

  explicit AssetLibrary(std::string dataDir);
  ~AssetLibrary();
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  // Bytes of pictures that nothing but the library holds, kept for when they are asked again.
  static constexpr size_t kUnusedBytes = size_t(24) << 20;

  const std::string& dataDir() const { return dataDir_; }
  // Decoder for files with this extension ("svg" or ".svg", any case). PNG has one built in.
  void setImageDecoder(std::string extension, ImageDecoder decoder);
  // How fonts are opened (SDL_ttf on a desktop); without a loader there are no fonts.
  void setFontLoader(FontLoader loader) { fontLoader_ = std::move(loader); }

  // Every loader returns null and sets `error` on failure (missing file, unknown format, bad
  // contents); a JSON null gives null with no error.
  std::shared_ptr<Texture> texture(const std::string& path, float pixelsPerUnit, std::string& error);
  // "art/duck.png", or {"texture": "art/sheet.png", "rect": [x, y, w, h], "pivot": [px, py],
  // "pixelsPerUnit": 100} with all but "texture" optional (rect in pixels from the bottom-left).
  std::shared_ptr<Sprite> sprite(const nlohmann::json& ref, std::string& error);
  // Pictures the library holds whose pixels are still to be made (a decoder may leave that
  // until they are first needed), for a device to make ahead of need.
  std::vector<std::shared_ptr<Texture>> picturesToMake() const;
  // A path data/sounds/voice/lines.json declares a line gives the line with its takes in every
  // language (see voice_lines.h); `takeIn` picks the one a player hears.
  std::shared_ptr<AudioClip> clip(const std::string& path, std::string& error);
  std::shared_ptr<AnimatorController> controller(const std::string& path, std::string& error);
  // "fonts/DejaVuSans.ttf"; a font that fails to open keeps failing with the same error.
  std::shared_ptr<FontFace> font(const std::string& path, std::string& error);

  // Templates, built on first use for each engine. On failure `error` gets one line for whoever
  // refers to the template, and `fileErrors` (when given) every problem of its file. A template
  // that fails once keeps failing with the same errors for that engine.
  bool hasTemplate(const std::string& name) const;
  std::vector<std::string> templateNames() const;  // sorted
  Object* templateObject(Engine& engine, const std::string& name, std::string& error,
                         std::vector<std::string>* fileErrors = nullptr);
  // Drops the templates built for `engine`; call it before that engine goes away.
  void releaseEngine(const Engine& engine);

  // A piece's object description, read once; null with `error` when it is missing or unreadable.
  bool hasPiece(const std::string& name) const;
  std::vector<std::string> pieceNames() const;  // sorted
  std::shared_ptr<const nlohmann::json> piece(const std::string& name, std::string& error);
  std::string pieceFile(const std::string& name) const;

 private:
  struct TemplateEntry {
    std::unique_ptr<Object> root;
    std::vector<std::string> errors;
    bool building = false;
  };
  std::string fileFor(const std::string& relative) const { return dataDir_ + "/" + relative; }
  std::string templateFile(const std::string& name) const;
  std::shared_ptr<AudioClip> fileClip(const std::string& path, std::string& error);
  std::shared_ptr<AudioClip> lineClip(const std::string& path, const VoiceLine& line, std::string& error);

  std::string dataDir_;
  std::map<std::string, ImageDecoder> decoders_;
  FontLoader fontLoader_;
  std::map<std::string, std::pair<std::shared_ptr<FontFace>, std::string>> fonts_;  // face or error
  struct TextureEntry {
    std::shared_ptr<Texture> texture;
    uint64_t lastAsked = 0;
  };
  // Lets go of pictures nothing else holds any more, beyond kUnusedBytes of them, the least
  // recently asked for first: a scene left behind gives its pictures back, while those a
  // scene shares with the next, or the few last shown, are there at once when asked again.
  void forgetUnused();

  std::map<std::pair<std::string, float>, TextureEntry> textures_;
  uint64_t asked_ = 0;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;  // by the reference's JSON text
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::optional<VoiceLines> voiceLines_;  // read with the first clip
  std::string voiceLinesError_;
  std::map<std::string, std::shared_ptr<AnimatorController>> controllers_;
  std::map<const Engine*, std::map<std::string, TemplateEntry>> templates_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>> pieces_;
};

}  // namespace pimble
