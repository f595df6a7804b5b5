/*
 * Keeps its object circling whatever `center` refers to, which start sets to the tagged cube. Each
 * update turns the position about the axis, then moves it a limited step towards the wanted
 * radius, so a wrong distance is corrected while the circling goes on.
 */
#include "level_content/plane_around_script.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void PlaneAroundScript::start() {
  cube = world().find_with_tag("Cube");
  center = cube;
  if (engine::GameObject* c = center.get()) {
    const engine::Vec3 at = c->transform().position();
    transform().set_position(at + (transform().position() - at).normalized() * radius);
  }
  radius = 2;
}

void PlaneAroundScript::update() {
  engine::GameObject* c = center.get();
  if (!c) return;
  const float dt = world().time().delta_time();
  const engine::Vec3 at = c->transform().position();
  transform().rotate_around(at, axis, rotationSpeed * dt);
  engine::Vec3 e = transform().local_euler_angles();
  e.y += rotationSpeed * dt / 360;
  transform().set_local_euler_angles(e);
  // Keeps the direction from the centre and changes only the distance: from 3 units out with
  // radius 2, the 1 unit inwards takes 2 s at 0.5 a second.
  desiredPosition = at + (transform().position() - at).normalized() * radius;
  transform().set_position(
      engine::move_towards(transform().position(), desiredPosition, dt * radiusSpeed));
}
