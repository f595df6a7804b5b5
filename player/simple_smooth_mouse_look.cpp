/*
 * Each update first handles firing, then adds smoothed pointer movement to _mouseAbsolute and
 * rebuilds the local rotation from that total and the starting direction. Firing closes canFire,
 * which the enableFire routine reopens, and sets missFrame, which holds back the rotation for that
 * one update.
 */
#include "player/simple_smooth_mouse_look.h"

#include "core/object_pool.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void SimpleSmoothMouseLook::register_methods(engine::MethodTable<SimpleSmoothMouseLook>& m) {
  m.add("enableFire", &SimpleSmoothMouseLook::enableFire);
}

void SimpleSmoothMouseLook::start() {
  const engine::Vec3 e = transform().local_euler_angles();
  // The starting pitch and yaw become the base that the accumulated movement is applied to.
  targetDirection = {e.x, e.y};
}

engine::Routine SimpleSmoothMouseLook::enableFire() {
  co_await engine::wait_seconds(FIRE_RATE);
  canFire = true;
}

engine::Routine SimpleSmoothMouseLook::returnShot(engine::Ref<engine::GameObject> shot) {
  co_await engine::wait_seconds(kShotLife);
  // The shot may have gone during the wait, so the reference is resolved only now.
  if (engine::GameObject* s = shot.get()) ObjectPool::Recycle(*s);
}

void SimpleSmoothMouseLook::update() {
  const engine::Input& input = world().service<engine::Input>();
  if (input.get_mouse_button(0) && canFire) {
    if (engine::GameObject* t = bullet.get()) {
      engine::GameObject* shot =
          ObjectPool::Spawn(*t, transform().position(), transform().rotation());
      // Without a return the pool only ever grows while the button is held.
      if (shot) start_routine(returnShot(shot));
      ++shotsFired;
    }
    // Closed even without a bullet template, so the wait between attempts is the same.
    canFire = false;
    missFrame = true;
    start_routine("enableFire");
  }

  const engine::Quat targetOrientation =
      engine::Quat::euler(targetDirection.x, targetDirection.y, 0);
  // Multiplying by smoothing here offsets the 1 / smoothing below, which needs a non-zero value.
  // With sensitivity 2, smoothing 3 and a steady axis of 1, delta is 6 and the smoothed value goes
  // 2, 3.33 and on towards 6.
  const engine::Vec2 delta{input.get_axis_raw("Mouse X") * sensitivity.x * smoothing.x,
                           input.get_axis_raw("Mouse Y") * sensitivity.y * smoothing.y};
  _smoothMouse.x = engine::mathf::lerp(_smoothMouse.x, delta.x, 1 / smoothing.x);
  _smoothMouse.y = engine::mathf::lerp(_smoothMouse.y, delta.y, 1 / smoothing.y);
  _mouseAbsolute = _mouseAbsolute + _smoothMouse;

  // A value of 360 or more means no limit; a smaller one is the full width, so 180 allows -90 to
  // 90.
  if (clampInDegrees.x < 360)
    _mouseAbsolute.x =
        engine::mathf::clamp(_mouseAbsolute.x, -clampInDegrees.x * 0.5f, clampInDegrees.x * 0.5f);
  const engine::Quat pitch =
      engine::Quat::angle_axis(-_mouseAbsolute.y, targetOrientation * engine::Vec3::right());
  if (!missFrame) transform().set_local_rotation(pitch);

  if (clampInDegrees.y < 360)
    _mouseAbsolute.y =
        engine::mathf::clamp(_mouseAbsolute.y, -clampInDegrees.y * 0.5f, clampInDegrees.y * 0.5f);
  if (!missFrame) {
    engine::Quat q = transform().local_rotation() * targetOrientation;
    // Must be written before the next line, which reads the transform's new rotation to find world
    // up in local space as the yaw axis.
    transform().set_local_rotation(q);
    const engine::Vec3 up = transform().inverse_transform_direction(engine::Vec3::up());
    transform().set_local_rotation(q * engine::Quat::angle_axis(_mouseAbsolute.x, up));
  }
  missFrame = false;
}
