// The critical-shot banner: pulses six times each time the health component
// shows it.
#pragma once

#include "engine/scene/component.h"

class critical_shot : public engine::Behaviour<critical_shot> {
 public:
  static constexpr float kPulseScale = 1.41236f;
  void on_enable() override;
};
