// The tap input of the tap gun: a tap on a guard shoots the first guard
// within 0.2 of where the tap's ray lands (every office worker there too);
// with the flame thrower it aims the flame instead, which goes out 2 s after
// the last tap. A tap is latched in the frame it lands and taken by the next
// physics step, once: a frame without a step loses none, a frame with two
// shoots once.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class PlayerFiring : public engine::Behaviour<PlayerFiring> {
 public:
  static constexpr float kRayLength = 100;
  static constexpr float kPickRadius = 0.2f;
  static constexpr float kFlameOut = 2;

  engine::Vec3 worldPos;
  float x = 0, y = 0, speed = 5, damping = 2;  // not used
  bool firstkilled = true;

  void update() override;
  void fixed_update() override;
  void StopFlame();

  static void register_methods(engine::MethodTable<PlayerFiring>& m) {
    m.add("StopFlame", &PlayerFiring::StopFlame);
  }

 private:
  bool latched_ = false;
  engine::Vec3 tapAt_;
};
