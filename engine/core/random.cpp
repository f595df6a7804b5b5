/*
 * Generates a repeatable number sequence from one seed. reseed expands the seed into four state
 * words, next_u64 advances them, and the ranged draws each consume one step unless the range is
 * empty.
 */
#include "engine/core/random.h"

namespace engine {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  // Successive splitmix outputs differ, so even seed 0 cannot leave all four words zero, a state
  // the generator would never get out of.
  for (auto& s : s_) s = splitmix(x);
}

// xoshiro256**: the same sequence on every platform and standard library.
std::uint64_t Random::next_u64() {
  std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // The subtraction is done in 64 bits because the span from INT_MIN to INT_MAX does not fit an
  // int.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<std::int64_t>(next_u64() % span));
}

float Random::value() {
  // 24 random bits over [0, 2^24] so that 1 is reachable.
  return static_cast<float>(next_u64() % ((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::range(float lo, float hi) {
  if (hi <= lo) return lo;
  return lo + (hi - lo) * value();
}

}  // namespace engine
