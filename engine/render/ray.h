// A half line and an infinite plane, for screen picking and aiming.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Ray() = default;
  Ray(Vec3 o, Vec3 d) : origin(o), direction(d.normalized()) {}
  Vec3 point(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal = Vec3::up();  // unit length
  float distance = 0;        // dot(normal, p) + distance == 0 on the plane
  Plane() = default;
  Plane(Vec3 in_normal, Vec3 in_point)
      : normal(in_normal.normalized()), distance(-dot(normal, in_point)) {}

  float signed_distance(Vec3 p) const { return dot(normal, p) + distance; }
  // Distance along the ray to the plane. False when the ray runs parallel or
  // the plane lies behind its origin (`enter` is then 0 or negative).
  bool raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
