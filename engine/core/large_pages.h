// A start-up setting of the process heap.
#pragma once

#include <cstddef>

namespace engine {

// Grows the main heap by `reserve` bytes up front and asks the system to back
// that part with large pages where it allows them, so the worlds built after
// live on them. A level with a large crowd touches its objects all over the
// heap every frame; on small pages the address translations alone stop
// fitting the processor's caches. Returns false where the heap is not the
// system's own (a sanitizer build), cannot grow in place, or the system
// refuses; the game runs the same either way. Call once, early in main(),
// before other threads start.
bool use_large_pages(std::size_t reserve);

// What `vostrand` and the benchmarks reserve.
inline constexpr std::size_t kGameHeapReserve = std::size_t{256} << 20;

}  // namespace engine
