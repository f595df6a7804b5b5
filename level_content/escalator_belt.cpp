/*
 * Moves a ring of steps along a polyline by turning one shared phase, run_, into a position for
 * each step. update advances the phase and wraps it at 1, and place offsets it by each step's
 * index.
 */
#include "level_content/escalator_belt.h"

#include <cmath>

#include "engine/scene/world.h"

void EscalatorBelt::start() {
  place();
}

void EscalatorBelt::update() {
  if (seconds <= 0) return;
  // With `seconds` at 7.5, a frame of 0.075 s adds 0.01 to the phase.
  run_ = std::fmod(run_ + world().time().delta_time() / seconds, 1.0f);
  place();
}

engine::Vec3 EscalatorBelt::point(float k) const {
  if (path.empty()) return transform().position();
  float total = 0;
  for (std::size_t i = 1; i < path.size(); ++i) total += engine::distance(path[i - 1], path[i]);
  // Distance still to walk. For legs of 2, 6 and 2 and k = 0.5 it starts at 5, is 3 after the
  // first leg, and lands halfway along the second.
  float left = k * total;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float leg = engine::distance(path[i - 1], path[i]);
    // The test for leg > 0 keeps two equal corners from causing a division by zero.
    if (left <= leg && leg > 0) return path[i - 1] + (path[i] - path[i - 1]) * (left / leg);
    left -= leg;
  }
  // Reached by a path with one corner, or when rounding leaves a little distance over.
  return path.back();
}

// With four steps and run_ at 0.9, the second step sits at 0.15, already past the wrap.
void EscalatorBelt::place() {
  const float n = static_cast<float>(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (engine::GameObject* step = steps[i].get())
      step->transform().set_position(point(std::fmod(run_ + static_cast<float>(i) / n, 1.0f)));
}
