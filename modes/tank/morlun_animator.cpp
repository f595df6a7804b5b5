#include "modes/tank/morlun_animator.h"

#include "engine/scene/game_object.h"

void MorlunAnimator::showAll(bool shown) {
  for (const auto& a : Arrows)
    if (a) a->set_active(shown);
}

void MorlunAnimator::on_enable() {
  showAll(false);
  routine_ = start_routine(chase());
}

void MorlunAnimator::on_disable() {
  // Disabling does not stop a routine on its own; the chase ends with its panel.
  if (routine_.running()) stop_routine(routine_);
  showAll(true);
}

engine::Routine MorlunAnimator::chase() {
  if (ArrowsPerSecond <= 0 || Arrows.empty()) co_return;
  std::size_t index = 0;
  while (true) {
    co_await engine::wait_seconds(1.0 / ArrowsPerSecond);
    if (Arrows[index]) Arrows[index]->set_active(true);
    ++index;
    if (index >= Arrows.size()) {
      index = 0;
      showAll(false);
    }
  }
}
