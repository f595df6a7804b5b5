// Pushes loose physics objects the hero walks into: their velocity becomes
// his horizontal move direction times `pushPower`. Landing on one from above
// pushes nothing.
#pragma once

#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"

class CharacterControllerPhysicsPush : public engine::Behaviour<CharacterControllerPhysicsPush>,
                                       public engine::ControllerHitReceiver {
 public:
  float pushPower = 2;

  void on_controller_collider_hit(const engine::ControllerColliderHit& hit) override;
};
