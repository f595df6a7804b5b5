// A fire-extinguisher lesson volume: the hero's first walk into one raises
// the lesson's counter, once per run of the game (the lock is class-wide and
// never cleared), while the lesson's saved flag is unset.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

class FireTutorial : public engine::Behaviour<FireTutorial> {
 public:
  static inline bool isPlayer = false;

  void on_trigger_enter(engine::Collider& other) override;
};
