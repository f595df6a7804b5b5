// Turns a triangle soup into the binary navigation data of one tile. The
// result is plain bytes, so that neither this header nor its callers see the
// library's types; the mesh service loads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/navigation/nav_geometry.h"

namespace engine {

// What kind of agent the mesh is baked for: it is shrunk by the radius, and
// places lower than the height, steps higher than the climb and slopes steeper
// than the slope are left out.
struct NavBakeSettings {
  float agent_radius = 0.5f;
  float agent_height = 2.0f;
  float max_climb = 0.4f;
  float max_slope = 45.0f;  // degrees
  float cell_size = 0.2f;   // horizontal voxel size
  float cell_height = 0.1f;
  float min_region_area = 2.0f;  // square metres; smaller islands are dropped
  bool operator==(const NavBakeSettings&) const = default;
};

struct NavBakeResult {
  std::vector<std::uint8_t> data;  // empty when nothing walkable came out
  int polygons = 0;
  std::string error;  // why `data` is empty
};

NavBakeResult bake_nav_data(const NavGeometry& geometry, const NavBakeSettings& settings);

}  // namespace engine
