// The preference file: whatever is read, written out and read again, is the same map, read
// cleanly, and writes out to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/preferences_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pimble;
  const ParsedPreferences first = parsePreferences(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string written = formatPreferences(first.values);
  const ParsedPreferences again = parsePreferences(written);
  if (again.values != first.values || !again.problems.empty()) std::abort();
  if (formatPreferences(again.values) != written) std::abort();
  return 0;
}
