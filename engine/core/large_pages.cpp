#include "engine/core/large_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define VOSTRAND_FOREIGN_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VOSTRAND_FOREIGN_HEAP 1
#endif

namespace engine {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// The largest block the heap itself serves (the mapping threshold's upper
// bound is 32 MB on 64-bit systems), so the heap is grown in these.
constexpr std::size_t kBlock = std::size_t{16} << 20;
// What is asked for each block: a little under one, so the heap's own
// bookkeeping keeps it one growth.
constexpr std::size_t kAsked = kBlock - 4096;

[[maybe_unused]] std::uintptr_t heap_end() {
  return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

}  // namespace

bool use_large_pages(std::size_t reserve) {
#ifdef VOSTRAND_FOREIGN_HEAP
  (void)reserve;
  return false;
#else
  if (reserve == 0 || reserve > static_cast<std::size_t>(INT_MAX) - kBlock) return false;
  // Keep what the heap grows by instead of handing it back, and serve blocks
  // up to twice a growth block from the heap, so later objects land in the
  // advised part rather than in mappings of their own.
  if (!mallopt(M_TRIM_THRESHOLD, static_cast<int>(reserve + kBlock))) return false;
  if (!mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * kBlock))) return false;
  const std::uintptr_t before = heap_end();
  std::vector<void*> blocks;
  blocks.reserve(reserve / kBlock + 1);
  for (std::size_t grown = 0; grown < reserve; grown += kBlock) {
    void* b = std::malloc(kAsked);
    if (!b) break;
    blocks.push_back(b);
  }
  const std::uintptr_t after = heap_end();
  // The first block starts in the heap's old free top, below `before`; all
  // of them must have come from the heap's growth, one after the other.
  bool contiguous = !blocks.empty() && after > before;
  std::uintptr_t first = contiguous ? reinterpret_cast<std::uintptr_t>(blocks.front()) : 0;
  for (void* b : blocks) {
    auto at = reinterpret_cast<std::uintptr_t>(b);
    contiguous = contiguous && at >= first && at + kAsked <= after;
  }
  // Freed in reverse, the blocks merge into the heap's free top, which stays.
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
  // Grown somewhere else (the heap could not extend in place): leave it be.
  if (!contiguous) return false;
  // The advice covers all of the new part; the system backs each aligned
  // large page that lies wholly inside it.
  const auto small_page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t begin = first & ~(small_page - 1);
  const std::uintptr_t end = after;
  if (end < begin + kLargePage) return false;
  return madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) == 0;
#endif
}

}  // namespace engine
