/*
 * Gathers the positions of the way points that are set, in order, and places the object at
 * fraction 1 of that path; with none it stays put.
 */
#include "level_content/f22_script.h"

#include "engine/scene/game_object.h"
#include "engine/tween/itween.h"

void F22Script::start() {
  std::vector<engine::Vec3> points;
  for (const auto& point : WayPoints)
    if (engine::GameObject* p = point.get()) points.push_back(p->transform().position());
  if (!points.empty()) engine::ITween::put_on_path(game_object(), points, 1);
}
