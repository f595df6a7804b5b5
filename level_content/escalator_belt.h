// The escalator model's running steps: each step slides along the belt's
// path (level at the top, the slope, level at the foot) at a steady speed and
// comes round to the start again, the steps evenly spaced along the way (the
// escalator's animator drives the same run on the model).
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class EscalatorBelt : public engine::Behaviour<EscalatorBelt> {
 public:
  std::vector<engine::Ref<engine::GameObject>> steps;
  std::vector<engine::Vec3> path;  // corners of the run, start first
  float seconds = 7.5f;            // one step's run from end to end

  void start() override;
  void update() override;
  // The point `k` (0..1) of the way along the path.
  engine::Vec3 point(float k) const;

 private:
  float run_ = 0;  // how far through its run the first step is, 0..1
  void place();
};
