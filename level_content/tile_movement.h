// A moving (or floating) tile; the builder sets its axis, travel and speed, the
// motion is built on this class.
#pragma once

#include "engine/scene/component.h"

class TileMovement : public engine::Behaviour<TileMovement> {
 public:
  bool Xaxis = false;
  float value = 0;
  bool is_floating = false;
  bool is_misc = false;
  float floating_speed = 10;
  float speed = 10;
  int count = 0;  // the hero's contacts

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;

 private:
  void startFloating();
};
