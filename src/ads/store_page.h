#pragma once
// Store ids come from the maker's server, so they are untrusted: an id only ever becomes the
// store address "market://details?id=" + id, and only when it looks like a package name.
#include <string>

namespace pimble {

class Engine;

// Letters, digits, '_' and '.', 1 to 255 characters: what a store listing id is made of.
bool isStoreId(const std::string& id);
// "market://details?id=" + id, or "" for an id that is not a store id.
std::string storePageAddress(const std::string& id);
// Opens the store page of `id` through the device (never a shell); other ids open nothing.
void openStorePage(Engine& engine, const std::string& id);

}  // namespace pimble
