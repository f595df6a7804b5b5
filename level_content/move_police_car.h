// A police car that drives up to its mark along its own nose and waits there
// within 3 units; should the mark move off, the car follows again.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class MovePoliceCar : public engine::Behaviour<MovePoliceCar> {
 public:
  engine::Ref<engine::GameObject> target;
  float carSpeed = 2;
  float dis = 0;  // the distance left, as measured this frame

  void update() override;
};
