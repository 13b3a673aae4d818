/*
 * Turns a configured text into the address to request.
 */
#include "ads/download_address.h"

#include "engine/core/build_settings.h"
#include "engine/scene/engine.h"

namespace pimble {

std::string downloadAddress(const Engine& engine, const std::string& value) {
  // Expanding before trimming also removes blanks the expansion leaves at the end; an all-blank
  // text becomes empty.
  std::string address = engine.settings().expand(value);
  while (!address.empty() && (address.back() == '\n' || address.back() == '\r' || address.back() == ' ' ||
                              address.back() == '\t'))
    address.pop_back();
  return address;
}

}  // namespace pimble
