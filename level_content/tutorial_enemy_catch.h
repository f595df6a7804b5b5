// The catch volume a tutorial guard carries on level 2: while the fight
// lesson is not done its colliders are on, and the hero's first walk into it
// counts once on the lesson's counter.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

class tutorialEnemyCatch : public engine::Behaviour<tutorialEnemyCatch> {
 public:
  bool local_Lock = false;

  void start() override;
  void on_enable() override;
  void on_trigger_enter(engine::Collider& other) override;

 private:
  static bool lessonRuns();
  void enableColliders();
};
