// A swinging spiked ball; the builder sets its arc, speed and damage, the
// swing is built on this class.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class pendulum_oscilation : public engine::Behaviour<pendulum_oscilation> {
 public:
  float angle = 0;
  float speed = 0;
  float damage_cost = 0;
  bool is_around_x_axis = false;
  engine::Quat qStart, qEnd;

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
};
