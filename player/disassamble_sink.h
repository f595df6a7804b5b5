// The trigger volume on a sink: while the hero stands in it his pull tears
// the sink off the wall.
#pragma once

#include "engine/scene/component.h"

class Disassamble_Sink : public engine::Behaviour<Disassamble_Sink> {
 public:
  void on_trigger_stay(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
};
