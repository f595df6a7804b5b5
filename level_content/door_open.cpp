#include "level_content/door_open.h"

#include <cmath>

#include "engine/scene/world.h"

void DoorOpen::start() {
  cellDoor = &game_object();
}

engine::Routine DoorOpen::OpenDoor(float angle) {
  co_await engine::end_of_frame();
  if (!lockBool) {
    co_await engine::wait_seconds(1);
    co_return;
  }
  while (lerpCoBool) {
    engine::GameObject* leaf = cellDoor ? cellDoor.get() : &game_object();
    engine::Vec3 e = leaf->transform().euler_angles();
    e.y = engine::mathf::lerp_angle(e.y, angle, world().time().delta_time());
    leaf->transform().set_euler_angles(e);
    const float yaw = leaf->transform().euler_angles().y;
    if (std::fabs(engine::mathf::delta_angle(yaw, angle)) <= 1) lerpCoBool = false;
    co_await engine::end_of_frame();
  }
  lerpCoBool = true;
  co_await engine::wait_seconds(1);
}
