// Notices when the player has learnt to turn the turret: left first, past
// the threshold, then right past it; later turns are ignored.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class MorlunTurretRotationMonitor : public engine::Behaviour<MorlunTurretRotationMonitor> {
 public:
  static inline engine::Event<> OnLeftDone;
  static inline engine::Event<> OnRightDone;
  static void resetStatics() {
    OnLeftDone.clear();
    OnRightDone.clear();
  }

  float Left = 0, Right = 0;
  float LearnThreshold = 0.25f;
  bool IsLeftDone = false, IsRightDone = false;

  void turnedLeft(float v);   // v in -1..0
  void turnedRight(float v);  // v in 0..1

  void on_enable() override;
  void on_disable() override;

 private:
  engine::EventToken left_ = 0, right_ = 0;
};
