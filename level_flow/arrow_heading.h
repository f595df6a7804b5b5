// Points an arrow along the navigation path from one point to another: it
// looks at the path's second corner and keeps only its yaw. With no path (fewer
// than two corners) the arrow keeps the heading it had.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

void face_along_path(engine::World& world, engine::Transform& arrow, engine::Vec3 from,
                     engine::Vec3 to);
