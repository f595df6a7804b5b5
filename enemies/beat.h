// The walking order shared by the guards' patrols and the bystanders' beats.
#pragma once

namespace engine {
class Random;
}

// The point after `current` on a beat of `count` points: the next in order,
// starting over after the last, or with `random` another one drawn at random.
// A redraw can only find a different point when there are two or more, so a
// single point stays the next one.
int nextBeatPoint(int current, int count, bool random, engine::Random& rng);
