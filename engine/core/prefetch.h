// Starts loading memory that a pass is about to read, so that the misses of
// the next few items of a list overlap the work on this one. Only a hint: no
// result depends on it, and an address that is not (or no longer) mapped is
// harmless.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The cache lines of [p, p + size).
inline void prefetch(const void* p, std::size_t size) {
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  for (std::uintptr_t line = at & ~std::uintptr_t{63}; line < at + size; line += 64)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace engine
