// Starts loading memory that a pass is about to read, so that the misses of
// the next few items of a list overlap the work on this one. Only a hint: no
// result depends on it, and an address that is not (or no longer) mapped is
// harmless.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The cache lines of [p, p + size).
inline void prefetch(const void* p, std::size_t size = 1) {
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  for (std::uintptr_t line = at & ~std::uintptr_t{63}; line < at + size; line += 64)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Lists shorter than this are not walked ahead: their items stay in the
// caches from one frame to the next, so asking for them would only cost
// instructions.
inline constexpr std::size_t kPrefetchFrom = 128;

// The bound for asking ahead in a list of `size` items: the size of a long
// list, 0 for a short one.
constexpr std::size_t prefetch_bound(std::size_t size) {
  return size >= kPrefetchFrom ? size : 0;
}

}  // namespace engine
