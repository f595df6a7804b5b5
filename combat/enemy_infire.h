// A fire volume: guards that walk in start burning and take a fire hit.
#pragma once

#include "engine/scene/component.h"

class EnemyInfire : public engine::Behaviour<EnemyInfire> {
 public:
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
};
