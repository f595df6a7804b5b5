// The trigger on a guard's sight volume: tells the patrol that the hero has
// stepped inside, so the brain ray-tests him at any distance.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class EnemyPetrol;

class enemySightDetection : public engine::Behaviour<enemySightDetection> {
 public:
  engine::Ref<EnemyPetrol> petrol;

  void on_trigger_enter(engine::Collider& other) override;
};
