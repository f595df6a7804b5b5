// A warning disc just below the floor whose renderer blinks every
// `BlinkTime` while it is enabled.
#pragma once

#include "engine/scene/component.h"

class BlinkScript : public engine::Behaviour<BlinkScript> {
 public:
  static constexpr float WarningDiscHeight = -0.1f;
  float BlinkTime = 0.5f;

  void start() override;
  void on_enable() override;
  static void register_methods(engine::MethodTable<BlinkScript>& m);

 private:
  engine::Routine StartBlinking();
};
