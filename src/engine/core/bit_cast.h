#pragma once
// std::bit_cast for standard libraries that do not have it yet (the browser build's): the
// compilers' own builtin, which both GCC and Clang provide and which std::bit_cast wraps.
#include <type_traits>

namespace pimble {

template <class To, class From>
constexpr To bitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bitCast needs types of one size");
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace pimble
