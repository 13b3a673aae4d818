#pragma once
// The address actually fetched for a text of the data or of the maker's server: a leading
// "{server}" becomes the server base of the build settings, and trailing line breaks and
// spaces (a policy file saved with a final newline) are left off, since no address ends in them.
#include <string>

namespace pimble {

class Engine;

std::string downloadAddress(const Engine& engine, const std::string& value);

}  // namespace pimble
