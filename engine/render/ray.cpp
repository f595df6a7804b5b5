/*
 * Finds where a ray meets a plane by dividing the origin's negated signed distance by the
 * direction's component along the normal.
 */
#include "engine/render/ray.h"

#include <cmath>

namespace engine {

bool Plane::raycast(const Ray& ray, float& enter) const {
  float along = dot(ray.direction, normal);
  float dist = -dot(ray.origin, normal) - distance;
  if (std::fabs(along) < 1e-7f) {
    enter = 0;
    return false;
  }
  enter = dist / along;
  return enter > 0;
}

}  // namespace engine
