// The one seedable random source of a run. Integer ranges exclude their upper
// bound and float ranges include it, as the engine's range functions do; an
// empty or inverted range answers its lower bound.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  // [lo, hi) for integers.
  int range(int lo, int hi);
  // [lo, hi] for floats.
  float range(float lo, float hi);
  // [0, 1].
  float value();
  std::uint64_t next_u64();

 private:
  std::uint64_t seed_ = 1;
  std::uint64_t s_[4] = {};
};

}  // namespace engine
