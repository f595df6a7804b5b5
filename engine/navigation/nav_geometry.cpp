/*
 * Collects triangles in three parallel arrays: each triangle adds three indices and one walkable
 * flag, so flag i belongs to indices 3i to 3i + 2. Boxes are broken down into single triangles
 * with their own vertices, while meshes keep their shared ones.
 */
#include "engine/navigation/nav_geometry.h"

#include <tuple>
#include <utility>

namespace engine {

void NavGeometry::add_triangle(Vec3 a, Vec3 b, Vec3 c, bool is_walkable) {
  int base = static_cast<int>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  indices.insert(indices.end(), {base, base + 1, base + 2});
  walkable.push_back(is_walkable ? 1 : 0);
}

void NavGeometry::add_mesh(const std::vector<Vec3>& verts, const std::vector<int>& tris,
                           bool is_walkable) {
  // Taken before the append, so it shifts the mesh's own indices past what is already stored: with
  // 6 vertices present, index 2 becomes 8.
  int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), verts.begin(), verts.end());
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    indices.insert(indices.end(), {base + tris[i], base + tris[i + 1], base + tris[i + 2]});
    walkable.push_back(is_walkable ? 1 : 0);
  }
}

void NavGeometry::add_box(Vec3 center, Vec3 h, Quat rotation, bool is_walkable) {
  // Scales before rotating, so the half extents run along the box's own axes.
  auto corner = [&](float sx, float sy, float sz) {
    return center + rotation * Vec3(sx * h.x, sy * h.y, sz * h.z);
  };
  // Each face as (outward axis, two in-plane axes); winding is fixed from the
  // outward normal so that the baker's slope test sees the top facing up.
  const Vec3 axes[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n = axes[axis] * side;
      Vec3 u = axes[(axis + 1) % 3];
      Vec3 v = axes[(axis + 2) % 3];
      auto at = [&](float a, float b) {
        Vec3 p = n + u * a + v * b;
        return corner(p.x, p.y, p.z);
      };
      Vec3 q[4] = {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)};
      Vec3 outward = rotation * n;
      for (auto [i, j, k] : {std::tuple{0, 1, 2}, std::tuple{0, 2, 3}}) {
        Vec3 a = q[i], b = q[j], c = q[k];
        // Opposite faces list their corners in the same order though their normals are opposed, so
        // one of each pair needs this swap.
        if (dot(cross(b - a, c - a), outward) < 0) std::swap(b, c);
        add_triangle(a, b, c, is_walkable);
      }
    }
  }
}

// Emptied together, since flags match triangles by position and new indices count from the vertex
// total.
void NavGeometry::clear() {
  vertices.clear();
  indices.clear();
  walkable.clear();
}

}  // namespace engine
