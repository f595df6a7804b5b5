// An axis-aligned box, the one shape every module means by bounds: collider
// extents in world space and mesh extents in the mesh's own space.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

struct Bounds {
  Vec3 center;
  Vec3 extents;  // half the size
  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  bool contains(Vec3 p) const {
    Vec3 d = p - center;
    return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y &&
           std::fabs(d.z) <= extents.z;
  }
  bool intersects(const Bounds& o) const {
    Vec3 d = o.center - center, e = o.extents + extents;
    return std::fabs(d.x) <= e.x && std::fabs(d.y) <= e.y && std::fabs(d.z) <= e.z;
  }
};

}  // namespace engine
