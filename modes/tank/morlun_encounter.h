// A trigger volume that reports the player's vehicle entering it once.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class MorlunEncounter : public engine::Behaviour<MorlunEncounter> {
 public:
  static inline engine::Event<int> OnTankEncounter;
  static void resetStatics() { OnTankEncounter.clear(); }
  int Id = 0;
  void on_trigger_enter(engine::Collider& other) override;
};
