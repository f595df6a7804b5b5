// "SwimYard", a test scene for the third-person swimmer and its camera: a
// floor, a "Water" pool (its surface at 0, its floor at -4) with a ledge on
// its far side, two swords lying side by side on the floor, a wall, the
// swimmer (animator on "swimmer.json", a body, a capsule, a right hand) and
// a main camera with the character camera and the underwater fog switch,
// and the water effects: a waving surface, mist, a sun, bubbles, pool
// tiles and two broken screens.
#pragma once

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kSwimYardSceneName = "SwimYard";

struct SwimYardLayout {
  static constexpr float kPoolFloor = -4;  // the pool's bottom
  static constexpr float kPoolFromZ = 10;  // the pool spans z 10..20, x -5..5
  static constexpr float kPoolToZ = 20;
  static constexpr float kLedgeHeight = 0.5f;      // the far bank stands above the water
  static constexpr float kBubblesSeenWithin = 10;  // the pool's bubbles run nearer than this
};

void build_swim_yard(engine::World& world);

}  // namespace content
