#include "level_content/arrow_path_script.h"

#include "engine/scene/game_object.h"

void ArrowPathScript::start() {
  start_routine(AnimateArrows());
}

engine::Routine ArrowPathScript::AnimateArrows() {
  for (;;) {
    // An empty path still waits between runs, so the loop never spins in one frame.
    if (arrows.empty()) {
      co_await engine::wait_seconds(0.1);
      continue;
    }
    for (const auto& arrow : arrows) {
      co_await engine::wait_seconds(0.1);
      if (engine::GameObject* a = arrow.get()) a->set_active(true);
    }
    for (const auto& arrow : arrows)
      if (engine::GameObject* a = arrow.get()) a->set_active(false);
  }
}
