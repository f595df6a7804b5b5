// "ActionYard": a walled yard where the hero's other actions can be tried. A
// block 3 m high stands at the north side with a ladder up its south face (its
// landing lies toward world -z and is part of the navigation mesh); east of
// it a pipe; west of it a sink on its wall bracket and the sound of pulling.
// A locked door with its key, the tool pick-ups, a partner, a loose crate and three guards
// (standing, their brains off) stand in the open part. The HUD is the level's
// HUD with its play controls shown; the mission never starts, so no clock runs.
#pragma once

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kActionYardSceneName = "ActionYard";

// Where the yard puts things, for tests and the autopilot.
struct ActionYardLayout {
  static constexpr float landingHeight = 3;
  static inline const engine::Vec3 heroStart{0, 0, 4};
  static inline const engine::Vec3 ladderFoot{0, 0, 0.6f};
  static inline const engine::Vec3 ladderTop{0, 3, -0.6f};
  static inline const engine::Vec3 landingMiddle{0, 3, -3};
  static inline const engine::Vec3 pipeFoot{6, 0, 0.55f};
  static inline const engine::Vec3 sink{-6, 0, 0.4f};
  static inline const engine::Vec3 door{0, 0, 12};
  static inline const engine::Vec3 key{3, 0, 8};
  static inline const engine::Vec3 crate{8, 0.4f, 9};
  // Guards stand along world +x from the hero's start at these distances.
  static constexpr float guardDistances[3] = {10, 20, 25};
};

void build_action_yard(engine::World& world);

}  // namespace content
