// A story car's wheels: while `rotateWheel` holds, each wheel turns `speed`
// degrees about its own x axis every frame (a frame's turn, not a second's,
// so the wheels spin at the frame rate the car was tuned at).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class LevelCar : public engine::Behaviour<LevelCar> {
 public:
  std::vector<engine::Ref<engine::GameObject>> wheel;
  float speed = 2;
  bool rotateWheel = true;

  void update() override;
};
