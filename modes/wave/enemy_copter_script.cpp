#include "modes/wave/enemy_copter_script.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void EnemyCopterScript::OnStartingFire() {
  start_routine("rotateAroundPlayer");
}

engine::Routine EnemyCopterScript::rotateAroundPlayer() {
  for (;;) {
    if (engine::GameObject* t = target.get())
      transform().rotate_around(t->transform().position(), engine::Vec3::up(),
                                myData.moveSpeed * world().time().delta_time());
    co_await engine::next_frame();
  }
}
