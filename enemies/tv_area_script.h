// The television area: a guard on its casual walk that arrives stops there.
#pragma once

#include "engine/scene/component.h"

class TVareaScript : public engine::Behaviour<TVareaScript> {
 public:
  void on_trigger_enter(engine::Collider& other) override;
};
