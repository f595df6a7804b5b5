// A tilting floor: from start-up it rocks to z angle zValue and back, with a
// bouncing ease.
#pragma once

#include "engine/scene/component.h"

class TiltObject : public engine::Behaviour<TiltObject> {
 public:
  float time_ = 1.7f;
  float zValue = -800;
  int ease = 25;     // the scene's ease index: in and out with bounce
  int looptype = 2;  // back and forth

  void start() override;
};
