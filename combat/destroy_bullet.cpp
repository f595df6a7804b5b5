/*
 * Spins a pooled object frame by frame and releases it once its age exceeds lifeTime. playAnim
 * begins or restarts the cycle.
 */
#include "combat/destroy_bullet.h"

#include "core/object_pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void DestroyBullet::playAnim() {
  creationTime = static_cast<float>(world().time().time());
  transform().set_euler_angles({0, 0, 0});
  // A reused object must not keep an old spin, or two routines would turn it at double speed.
  world().stop_routines_of(*this);
  start_routine(spin());
}

engine::Routine DestroyBullet::spin() {
  for (;;) {
    co_await engine::next_frame();
    engine::Quat turn = engine::Quat::euler({0, 0, world().time().delta_time() * kSpin});
    transform().set_rotation(transform().rotation() * turn);
    if (world().time().time() > creationTime + static_cast<float>(lifeTime)) {
      ObjectPool::Release(game_object());  // deactivating ends this routine
      co_return;
    }
  }
}
