// The volume at the end of the escape walk: the hero's centre arriving there
// stops the walk.
#pragma once

#include "engine/scene/component.h"

class detectPlayer : public engine::Behaviour<detectPlayer> {
 public:
  void on_trigger_enter(engine::Collider& other) override;
};
