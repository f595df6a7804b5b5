// A triangle soup to bake a navigation mesh from, in world space. Each
// triangle says whether agents may stand on it; the rest only block.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct NavGeometry {
  std::vector<Vec3> vertices;
  std::vector<int> indices;            // three per triangle
  std::vector<std::uint8_t> walkable;  // one per triangle

  void add_triangle(Vec3 a, Vec3 b, Vec3 c, bool is_walkable);
  // Appends triangles indexing `verts` (three indices each, relative to `verts`).
  void add_mesh(const std::vector<Vec3>& verts, const std::vector<int>& tris, bool is_walkable);
  // A box with its faces wound outward (so its top faces up).
  void add_box(Vec3 center, Vec3 half_extents, Quat rotation, bool is_walkable);
  void add_box(Vec3 center, Vec3 half_extents, bool is_walkable) {
    add_box(center, half_extents, Quat::identity(), is_walkable);
  }

  int triangle_count() const { return static_cast<int>(indices.size() / 3); }
  bool empty() const { return indices.empty(); }
  void clear();
};

}  // namespace engine
