// A blocker that stands until the hero has been granted any pick-up in this
// run of the game (the flag outlives levels), and is gone in the first frame
// after.
#pragma once

#include "engine/scene/component.h"

class disableGiftCollider : public engine::Behaviour<disableGiftCollider> {
 public:
  void update() override;
};
