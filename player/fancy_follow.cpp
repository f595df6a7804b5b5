/*
 * Both followers share ease_to, which moves a fraction of the remaining gap per step, so they slow
 * down as they close in.
 */
#include "player/fancy_follow.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

// The rotation and position eased towards `target` by `pt` and `rt`.
void ease_to(engine::Transform& self, const engine::Transform& target, float pt, float rt) {
  // Clamped so a long frame lands on the target: 0.5 seconds over a positionTime of 0.25 gives 2,
  // used as 1.
  self.set_position(engine::lerp(self.position(), target.position(), engine::mathf::clamp01(pt)));
  self.set_rotation(engine::slerp(self.rotation(), target.rotation(), engine::mathf::clamp01(rt)));
}

}  // namespace

void FancyFollow::update() {
  engine::GameObject* t = target.get();
  // Guards the divisions below; a zero time means standing still.
  if (!t || positionTime <= 0 || rotationTime <= 0) return;
  const float dt = world().time().delta_time();
  ease_to(transform(), t->transform(), dt / positionTime, dt / rotationTime);
}

void CameraSmoothPos::fixed_update() {
  engine::GameObject* t = Target.get();
  if (!t) return;
  const float f = speed * world().time().fixed_delta_time();
  ease_to(transform(), t->transform(), f, f);
}
