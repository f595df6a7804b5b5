/*
 * Builds two mirrored end rotations at start and swings between them by world time, while trigger
 * contacts go to hurtHero with the damage.
 */
#include "level_content/pendulum_oscilation.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "level_content/hazard_hit.h"

void pendulum_oscilation::start() {
  const engine::Vec3 axis = is_around_x_axis ? engine::Vec3{0, 0, 1} : engine::Vec3{1, 0, 0};
  qStart = engine::Quat::angle_axis(angle, axis);
  qEnd = engine::Quat::angle_axis(-angle, axis);
}

void pendulum_oscilation::update() {
  // Maps the sine from -1..1 to 0..1, so a sine of 0 gives 0.5, mid-swing; a full cycle takes 2π /
  // speed seconds.
  const float t = (std::sin(static_cast<float>(world().time().time()) * speed) + 1) / 2;
  transform().set_rotation(engine::slerp(qStart, qEnd, t));
}

void pendulum_oscilation::on_trigger_enter(engine::Collider& other) {
  hurtHero(other.game_object(), damage_cost);
}
