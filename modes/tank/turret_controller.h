// The land turret unit and the guided turret: each turns its own object
// about its vertical axis on request.
#pragma once

#include "engine/scene/component.h"

class TurretController : public engine::Behaviour<TurretController> {
 public:
  void turnTurret(float angle);
  void fire() {}
};

class GuidedTurretController : public engine::Behaviour<GuidedTurretController> {
 public:
  float turretDamage = 10;
  float delayBetweenFires = 0.2f;
  void turnTurret(float angle);
  void fire();

 private:
  engine::Routine fireRoutine();
};
