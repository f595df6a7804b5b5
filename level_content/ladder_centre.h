// The volume half-way up a ladder: once the hero's hand has passed it, the
// top volume may start the climb-off.
#pragma once

#include "engine/scene/component.h"

class LadderCentre : public engine::Behaviour<LadderCentre> {
 public:
  void on_trigger_enter(engine::Collider& other) override;
};
