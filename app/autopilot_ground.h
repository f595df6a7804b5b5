// What the autopilot's files share to judge the ground he plays on: the
// floor plane (heights left out) and whether someone still stands.
#pragma once

#include "combat/health_controller.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace app {

inline engine::Vec3 flat(engine::Vec3 v) {
  return {v.x, 0, v.z};
}

inline float flat_distance(engine::Vec3 a, engine::Vec3 b) {
  return flat(a - b).length();
}

inline bool standing(engine::GameObject& g) {
  auto* h = g.get<HealthController>();
  return h && h->health > 0 && !h->isEnemyDead;
}

}  // namespace app
