// Drags its parent along: after each frame's updates the parent stands where
// this object's world position puts it, less this object's local offset.
#pragma once

#include "engine/scene/component.h"

class temp_follow : public engine::Behaviour<temp_follow> {
 public:
  void late_update() override;
};
