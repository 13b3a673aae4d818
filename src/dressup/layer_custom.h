#pragma once
// One item of a dress-up layer: its picture and how it sits against the layer's partner. In
// scene data an item is {"type": <number>, "mysprite": <sprite>}; null is an empty entry, on
// which the layer shows nothing.
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/field_traits.h"

namespace pimble {

struct Sprite;

struct LayerCustom {
  enum class Type {
    Tren = 0,             // drawn just above the partner
    Duoi = 1,             // drawn just below the partner
    None = 2,             // hides the partner
    SetImageDefault = 3,  // brings back the partner's default item
  };
  Type type = Type::Tren;
  std::shared_ptr<Sprite> mysprite;
};

template <>
struct FieldTraits<std::optional<LayerCustom>> {
  static const char* typeName() { return "item ({type, mysprite} or null)"; }
  static std::string read(std::optional<LayerCustom>& v, const nlohmann::json& j, DataContext& ctx);
  static void copy(std::optional<LayerCustom>& dst, const std::optional<LayerCustom>& src, const Remap&) {
    dst = src;
  }
};

}  // namespace pimble
