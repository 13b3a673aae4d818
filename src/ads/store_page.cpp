/*
 * Checks a store id, builds the market address from it and has the engine open that, stopping at
 * the empty address a refused id yields.
 */
#include "ads/store_page.h"

#include "engine/scene/engine.h"

namespace pimble {

bool isStoreId(const std::string& id) {
  if (id.empty() || id.size() > 255) return false;
  for (unsigned char c : id) {
    // Spelled-out ranges keep the answer independent of the locale.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string storePageAddress(const std::string& id) {
  return isStoreId(id) ? "market://details?id=" + id : std::string();
}

void openStorePage(Engine& engine, const std::string& id) {
  const std::string address = storePageAddress(id);
  if (!address.empty()) engine.openUrl(address);
}

}  // namespace pimble
