/*
 * Starts one endless tween between P1 and P2 and writes its value to a single axis. The other two
 * are read afresh on each step, so other code can still move the object along them.
 */
#include "level_flow/bg_flare_animaton.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void BGFlareAnimaton::start() {
  // The callback holds a reference instead of this, so a step that comes after the object is gone
  // finds null and returns.
  engine::Ref<engine::GameObject> self(&game_object());
  const Direction dir = selectedDir;
  engine::Tweens::value(game_object(), P1, P2, time,
                        [self, dir](float v) {
                          engine::GameObject* g = self.get();
                          if (!g) return;
                          engine::Transform& t = g->transform();
                          if (dir == Direction::Vertical) {
                            engine::Vec3 p = t.position();
                            t.set_position({p.x, v, p.z});
                          } else {
                            engine::Vec3 p = t.local_position();
                            t.set_local_position({v, p.y, p.z});
                          }
                        })
      .set_ease(ease)
      .set_loop_ping_pong();
}
