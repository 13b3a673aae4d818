/*
 * Turns a scene value into a render target: null empties the field, a valid size makes a new
 * texture, and a bad value returns an error text and leaves the field untouched.
 */
#include "photo/render_texture.h"

#include "engine/media/texture.h"

namespace pimble {

std::string FieldTraits<RenderTexture>::read(RenderTexture& v, const nlohmann::json& j, DataContext&) {
  if (j.is_null()) {
    v.texture.reset();
    return {};
  }
  constexpr long long kMaxSide = 4096;
  if (!j.is_object() || !j.contains("width") || !j.contains("height") || j.size() != 2)
    return "expected {\"width\": W, \"height\": H}, got " + jsonTypeName(j);
  const nlohmann::json &w = j["width"], &h = j["height"];
  // Compared as long long, so the narrowing to int below only ever sees 1 to 4096.
  if (!w.is_number_integer() || !h.is_number_integer() || w.get<long long>() < 1 || h.get<long long>() < 1 ||
      w.get<long long>() > kMaxSide || h.get<long long>() > kMaxSide)
    return "a render target is 1 to 4096 whole pixels a side";
  v.texture = std::make_shared<Texture>(w.get<int>(), h.get<int>());
  return {};
}

}  // namespace pimble
