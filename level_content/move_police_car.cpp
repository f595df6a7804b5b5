/*
 * Measures the gap to the mark each frame and, beyond 3 units, moves the car along its forward
 * axis without turning it.
 */
#include "level_content/move_police_car.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void MovePoliceCar::update() {
  engine::GameObject* mark = target.get();
  if (!mark) return;
  engine::Transform& car = transform();
  dis = (mark->transform().position() - car.position()).length();
  if (dis > 3)
    car.translate(car.forward() * (carSpeed * world().time().delta_time()), engine::Space::World);
}
