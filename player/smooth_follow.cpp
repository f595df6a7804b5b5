/*
 * Follows in late_update by easing yaw and height separately and then placing the camera at a
 * fixed distance behind the target. Two delayed routines change the target: setTarget swaps it for
 * a tagged object, and Offit clears it, which ends the following.
 */
#include "player/smooth_follow.h"

#include "core/constants.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void SmoothFollow::start() {
  if (!isGolfCart) return;
  distance = 5.93f;
  height = 3.9f;
  // minFactor and localHeight are static, so these two writes reach every instance.
  minFactor = 1;
  localHeight = 1;
  heightDamping = 3.16f;
  rotationDamping = 3;
}

void SmoothFollow::on_enable() {
  if (Constants::is_inCart) start_routine(setTarget());
}

engine::Routine SmoothFollow::setTarget() {
  co_await engine::wait_seconds(0.3);
  // Only replaces a target that is still set after the wait; an empty one stays empty.
  if (target) target = world().find_with_tag("GolfCamPosition");
}

engine::Routine SmoothFollow::Offit() {
  co_await engine::wait_seconds(1);
  target = nullptr;
}

void SmoothFollow::late_update() {
  if (!target) return;
  const float dt = world().time().delta_time();
  engine::Transform& self = transform();
  const engine::Transform& goal = target->transform();
  // With damping 3 and a frame of 0.02 seconds, 6 percent of the gap closes: 90 degrees apart
  // gives a 5.4 degree step.
  float yaw =
      engine::mathf::lerp_angle(self.euler_angles().y, goal.euler_angles().y, rotationDamping * dt);
  float h = engine::mathf::lerp(self.position().y, goal.position().y + height, heightDamping * dt);
  engine::Vec3 pos =
      goal.position() - (engine::Quat::euler(0, yaw, 0) * engine::Vec3::forward()) * distance;
  // The offset behind the target is level, so height comes from the eased value alone.
  pos.y = h;
  self.set_position(pos);
  self.look_at(goal.position());
  if (wantItOff) {
    // Cleared before starting, so one request starts one Offit; the camera keeps following during
    // its wait.
    wantItOff = false;
    start_routine(Offit());
  }
}

void SmoothFollow::register_methods(engine::MethodTable<SmoothFollow>& m) {
  m.add("setTarget", &SmoothFollow::setTarget);
  m.add("Offit", &SmoothFollow::Offit);
}
