#pragma once
// An off-screen picture a camera renders into, written in scene data as {"width": W,
// "height": H} (1 to 4096 pixels a side); clones share it.
#include <memory>
#include <string>

#include "engine/scene/field_traits.h"

namespace pimble {

class Texture;

struct RenderTexture {
  std::shared_ptr<Texture> texture;
  explicit operator bool() const { return texture != nullptr; }
};

template <>
struct FieldTraits<RenderTexture> {
  static const char* typeName() { return "render target {width, height}"; }
  static std::string read(RenderTexture& v, const nlohmann::json& j, DataContext& ctx);
  static void copy(RenderTexture& dst, const RenderTexture& src, const Remap&) { dst = src; }
};

}  // namespace pimble
