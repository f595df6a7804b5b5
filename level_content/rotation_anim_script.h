// A swinging or turning prop: it swings its yaw out to `angle` and back over
// `time` seconds for ever, or, with `isCircularRotate`, turns 100 degrees a
// second about its axis.
#pragma once

#include "engine/scene/component.h"
#include "level_content/prop_directions.h"

class RotationAnimScript : public engine::Behaviour<RotationAnimScript> {
 public:
  // The same list as the other spinners without ALL.
  using Directions = PropDirection;
  float angle = 400;
  float time = 2;
  bool isCircularRotate = false;
  Directions Direction = Directions::UP;

  void awake() override;
  void fixed_update() override;
};
