// A key door's lock: while the hero stands in its volume with a key, the
// door is offered to his unlock action; leaving takes the offer back.
#pragma once

#include "engine/scene/component.h"

class KeyAndLockPick : public engine::Behaviour<KeyAndLockPick> {
 public:
  bool is_PlayerCollide = false;

  void on_trigger_stay(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
};
