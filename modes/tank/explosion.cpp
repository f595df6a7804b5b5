#include "modes/tank/explosion.h"

#include "core/object_pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void Explosion::on_enable() {
  start_routine(shrink());
}

engine::Routine Explosion::shrink() {
  transform().set_local_scale(engine::Vec3::one());
  float elapsed = 0;
  bool stepped = false;
  while (elapsed < duration) {
    float s = 1 - animationCurve.evaluate(elapsed / duration);
    transform().set_local_scale({s, s, s});
    elapsed += world().time().delta_time();
    stepped = true;
    co_await engine::next_frame();
  }
  // Even one of no duration lasts its first frame: it is being handed out.
  if (!stepped) co_await engine::next_frame();
  ObjectPool::Recycle(game_object());
}
