/*
 * Computes the next index on a beat: after 4 of 5 comes 0; an empty beat gives 0.
 */
#include "enemies/beat.h"

#include "engine/core/random.h"

int nextBeatPoint(int current, int count, bool random, engine::Random& rng) {
  if (count <= 0) return 0;
  if (!random) return (current + 1) % count;
  if (count < 2) return current;
  int next = current;
  while (next == current) next = rng.range(0, count);
  return next;
}
