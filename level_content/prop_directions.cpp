/*
 * Maps a direction to an axis and turns a prop about it by the degrees given; callers scale by
 * time themselves.
 */
#include "level_content/prop_directions.h"

#include "engine/scene/transform.h"

std::optional<engine::Vec3> prop_axis(PropDirection direction, bool allow_all) {
  switch (direction) {
    case PropDirection::UP:
      return engine::Vec3{0, 1, 0};
    case PropDirection::DOWN:
      return engine::Vec3{0, -1, 0};
    case PropDirection::LEFT:
      return engine::Vec3{-1, 0, 0};
    case PropDirection::RIGHT:
      return engine::Vec3{1, 0, 0};
    case PropDirection::FORWARD:
      return engine::Vec3{0, 0, 1};
    case PropDirection::BACK:
      return engine::Vec3{0, 0, -1};
    case PropDirection::ALL:
      if (allow_all) return engine::Vec3{1, 1, 1};
      return std::nullopt;
  }
  // Reached by a value cast from outside the list, such as 7.
  return std::nullopt;
}

void spin_local(engine::Transform& t, PropDirection direction, float deg, bool allow_all) {
  const std::optional<engine::Vec3> axis = prop_axis(direction, allow_all);
  if (!axis) return;
  // The step stands on the right of the product, so the axis tilts with the prop.
  t.set_local_rotation(t.local_rotation() * engine::Quat::angle_axis(deg, *axis));
}
