#include "level_content/skulleyeanimat.h"

#include "engine/scene/game_object.h"

void skulleyeanimat::start() {
  start_routine(Blink());
}

engine::Routine skulleyeanimat::Blink() {
  for (;;) {
    if (engine::GameObject* e = eye.get()) e->set_active(!flag);
    flag = !flag;
    // A wait of 0 still lasts a frame, so the loop cannot spin in one frame.
    co_await engine::wait_seconds(waittime);
  }
}
