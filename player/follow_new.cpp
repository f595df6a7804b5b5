/*
 * Computes an eased heading and height, builds the wanted point behind the target from them, then
 * moves there and looks at the target.
 */
#include "player/follow_new.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;

// Heading about the vertical axis, in degrees.
float yaw_of(const engine::Transform& t) {
  return t.euler_angles().y;
}

}  // namespace

void follow_new::late_update() {
  engine::GameObject* t = target.get();
  if (!t) return;
  const float dt = world().time().delta_time();
  const engine::Transform& to = t->transform();
  // Eases along the shorter way round, so 350 to 10 degrees turns by 20.
  const float heading =
      engine::mathf::lerp_angle(yaw_of(transform()), yaw_of(to), rotationDamping * dt);
  const float h =
      engine::mathf::lerp(transform().position().y, to.position().y + height, heightDamping * dt);
  Vec3 wanted = to.position() - engine::Quat::euler(0, heading, 0) * Vec3::forward() * distance;
  wanted.y = h;
  // Blend by game time: at 0.5 seconds it goes halfway to the wanted point, from 1 second on all
  // the way.
  const float since = engine::mathf::clamp01(static_cast<float>(world().time().time()));
  transform().set_position(engine::lerp(transform().position(), wanted, since));
  transform().look_at(to.position());
}
