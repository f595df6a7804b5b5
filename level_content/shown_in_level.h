// A piece of one level's story that the shared scene carries for every
// level (a HUD button, a sign): it switches its object off in the others.
#pragma once

#include "engine/scene/component.h"

class ShownInLevel : public engine::Behaviour<ShownInLevel> {
 public:
  int level = 0;

  void start() override;
};
