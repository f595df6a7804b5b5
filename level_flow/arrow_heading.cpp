/*
 * Turns the arrow towards the next bend of a path and then levels it.
 */
#include "level_flow/arrow_heading.h"

#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

void face_along_path(engine::World& world, engine::Transform& arrow, engine::Vec3 from,
                     engine::Vec3 to) {
  std::vector<engine::Vec3> corners;
  world.service<engine::NavMesh>().calculate_path(from, to, corners);
  if (corners.size() > 1) arrow.look_at(corners[1]);
  const engine::Vec3 e = arrow.euler_angles();
  // Runs with or without a path, so pitch and roll are cleared either way.
  arrow.set_euler_angles({0, e.y, 0});
}
