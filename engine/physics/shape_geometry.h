// Internal to the physics module: a collider's shape in world space and the
// exact tests the queries and the trigger pass run on it. Our own types only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Transform;
struct Bounds;

namespace detail {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

struct ShapeDesc {
  // Filled by the collider from its own fields (cheap: no transform walk).
  ShapeKind kind = ShapeKind::Box;
  Vec3 local_center;
  Vec3 size;         // box
  float radius = 0;  // sphere, capsule
  float height = 0;  // capsule, end to end
  int axis = 1;      // capsule
  const std::vector<Vec3>* vertices = nullptr;
  const std::vector<int>* triangles = nullptr;
  std::uint64_t mesh_revision = 0;

  // World pose and scaled dimensions (see place()).
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::one();
  Vec3 half;               // box half extents
  float world_radius = 0;  // sphere, capsule
  float half_segment = 0;  // capsule: from the middle to a cap's centre

  // True when the two describe the same local fields (no rebuild, maybe a move).
  bool same_local(const ShapeDesc& o) const;
  // True when the scaled dimensions match (the physics shape can stay).
  bool same_dimensions(const ShapeDesc& o) const;
};

// The fields of a shape that place() reads.
struct LocalShape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center;
  Vec3 size;
  float radius = 0;
  float height = 0;
  int axis = 1;
};

// Fills the world part from the collider's transform (`t`, its object's).
void place(const Collider& c, ShapeDesc& d);
void place(const Transform& t, ShapeDesc& d);
// The same from `local` in place of d's own fields, which are not read.
void place(const Transform& t, const LocalShape& local, ShapeDesc& d);
ShapeDesc world_shape(const Collider& c);

Vec3 axis_of(const ShapeDesc& d);
// Capsule (or sphere, a == b) core segment.
void segment(const ShapeDesc& d, Vec3& a, Vec3& b);
Vec3 closest_point(const ShapeDesc& d, Vec3 p);
bool contains(const ShapeDesc& d, Vec3 p);
bool overlaps_sphere(const ShapeDesc& d, Vec3 c, float r);
Bounds bounds(const ShapeDesc& d);
// Exact for spheres and capsules against anything; boxes against capsules and
// boxes are settled as the general test would settle them, but for pairs
// near contact whose answer hangs on that test's search. *exact is cleared
// when the answer needs the general test.
bool overlaps(const ShapeDesc& a, const ShapeDesc& b, bool* exact);
// The two stages of boxes against boxes and capsules, 1 overlapping, 0
// apart, -1 undecided: the plain one on the shapes' extents, and for pairs
// it leaves, the one near contact in the general test's own terms.
int plain_overlap(const ShapeDesc& a, const ShapeDesc& b);
int near_overlap(const ShapeDesc& a, const ShapeDesc& b);
// The half extents and radius the physics shape is built with: never quite
// zero, so a flat collider still makes a shape.
Vec3 built_half(const ShapeDesc& d);
float built_radius(const ShapeDesc& d);
// The margin the physics shape of a box keeps inside its faces.
float box_margin(const ShapeDesc& d);
void append_triangles(const ShapeDesc& d, std::vector<Vec3>& verts, std::vector<int>& tris);

float segment_segment_distance_sq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2);
Vec3 closest_on_segment(Vec3 a, Vec3 b, Vec3 p);
Vec3 closest_on_triangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c);

}  // namespace detail
}  // namespace engine
