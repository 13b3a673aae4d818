/*
 * Reads one list entry of a dress-up layer from scene data, returning an empty string on success
 * or a message naming the problem. The item is built in a local and moved into `v` only at the
 * end, so a failed read leaves `v` unchanged.
 */
#include "dressup/layer_custom.h"

namespace pimble {

std::string FieldTraits<std::optional<LayerCustom>>::read(std::optional<LayerCustom>& v, const nlohmann::json& j,
                                                          DataContext& ctx) {
  if (j.is_null()) {
    v.reset();
    return {};
  }
  if (!j.is_object()) return "expected an item or null, got " + jsonTypeName(j);
  // Unknown keys are refused so that a misspelt one is reported rather than ignored. Both known
  // keys are optional: {} gives a Tren item with no picture, which differs from null.
  for (const auto& [key, value] : j.items())
    if (key != "type" && key != "mysprite") return "unknown item key \"" + key + "\"";
  LayerCustom item;
  if (j.contains("type")) {
    const nlohmann::json& t = j["type"];
    if (!t.is_number_integer() || t.get<int>() < 0 || t.get<int>() > 3)
      return "item type must be 0 (Tren), 1 (Duoi), 2 (None) or 3 (SetImageDefault)";
    item.type = static_cast<LayerCustom::Type>(t.get<int>());
  }
  if (j.contains("mysprite")) {
    std::string e;
    item.mysprite = ctx.sprite(j["mysprite"], e);
    if (!e.empty()) return "mysprite: " + e;
  }
  v = std::move(item);
  return {};
}

}  // namespace pimble
