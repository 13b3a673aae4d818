#pragma once
// The one optional argument a method called by name can take.
#include <string>
#include <variant>

namespace pimble {

using Arg = std::variant<std::monostate, int, float, bool, std::string>;

enum class ArgKind { None, Int, Float, Bool, Text };

const char* argKindName(ArgKind kind);
ArgKind argKindOf(const Arg& arg);

}  // namespace pimble
