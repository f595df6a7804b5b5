// "DevYard", a test scene for the development components: a camera tagged
// "MainCamera" looking along +z, a marker straight ahead with a label, a
// warrior holding a sword (the attack hint), the aim box, the device facts,
// the screenshot key, the config fetch (from the "devConfigUrl" setting) and
// the text fetch (from "devTextUrl");
// below them a walkable floor with a click-to-move walker, and the trial
// scripts: a camera flight, delayed switches, colour presets, transform
// helpers, a copied skeleton, a path and a floor laid from one tile.
#pragma once

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kDevYardSceneName = "DevYard";

struct DevYardLayout {
  static constexpr float kFloorY = -3;
  static constexpr engine::Vec3 kNpcStart{0, kFloorY, 6};
  static constexpr float kLaidFloorY = -20;  // the tile-laid floor, out of every view
};

void build_dev_yard(engine::World& world);

}  // namespace content
