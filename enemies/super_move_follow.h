// The follower of a super-move tutorial guard, as far as the health component
// uses it: the guard's death stops it.
#pragma once

#include "engine/scene/component.h"

class superMoveFollow : public engine::Behaviour<superMoveFollow> {
 public:
  bool alive = true;
};
