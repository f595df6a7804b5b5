// A flag that flips every frame.
#pragma once

#include "engine/scene/component.h"

class testScripts : public engine::Behaviour<testScripts> {
 public:
  bool isRight = false;
  void update() override { isRight = !isRight; }
};
