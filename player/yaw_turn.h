// The one rule every camera turner uses to decide that a turn is done.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace player {

// Within a degree of the target along the shortest way round, so a target
// given as -90 or 450 ends like one given as 270 or 90.
inline bool yawReached(float yaw, float target) {
  return std::fabs(engine::mathf::delta_angle(yaw, target)) <= 1.0f;
}

}  // namespace player
