// The earlier twin of ShipController: the same track operations, but its
// physics step drives the left wheels with `speedLeft` and the right with
// `speedRight` (no stick torque, brake or steering), and its rocket plays the
// vehicle's own sound whatever the sound setting.
#pragma once

#include "modes/tank/ship_controller.h"

class TankController : public engine::Behaviour<TankController, ShipController> {
 public:
  void fixed_update() override;
  void fireRocket() override;
};
