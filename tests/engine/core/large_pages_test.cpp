#include "engine/core/large_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The flags of the mapping that holds `p`, as /proc/self/smaps lists them.
[[maybe_unused]] std::string flags_of_mapping_holding(const void* p) {
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line)) {
    unsigned long lo = 0, hi = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx ", &lo, &hi) == 2 && line.find(' ') > line.find('-')) {
      inside = at >= lo && at < hi;
      continue;
    }
    if (inside && line.rfind("VmFlags:", 0) == 0) return line;
  }
  return {};
}

TEST(LargePages, ObjectsMadeAfterwardsLiveInTheAdvisedHeap) {
  EXPECT_FALSE(engine::use_large_pages(0));
  const bool on = engine::use_large_pages(std::size_t{64} << 20);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  EXPECT_FALSE(on) << "a sanitizer's heap is left alone";
#else
  if (!on) GTEST_SKIP() << "this system gives no large pages";
  // A world's worth of objects of the sizes the game makes, small to a few
  // megabytes. The first few may fill holes left in the heap before the
  // call; the last of each size comes from the new part.
  for (std::size_t size : {std::size_t{48}, std::size_t{4096}, std::size_t{3} << 20}) {
    std::vector<std::vector<char> > objects;
    for (std::size_t made = 0; made < (std::size_t{1} << 20) * 4 / size + 1; ++made)
      objects.emplace_back(size, 1);
    const std::string flags = flags_of_mapping_holding(objects.back().data());
    ASSERT_FALSE(flags.empty()) << size;
    std::istringstream words(flags);
    std::string word;
    bool advised = false;
    while (words >> word) advised = advised || word == "hg";
    EXPECT_TRUE(advised) << size << " bytes: " << flags;
  }
#endif
}

}  // namespace
