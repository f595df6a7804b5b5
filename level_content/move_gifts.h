// Something that drifts toward its target at about 0.3 units a second, for
// ever: a gift on its own, or a point riding the luggage belt.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Transform;
}

class MoveGifts : public engine::Behaviour<MoveGifts> {
 public:
  static constexpr float kSpeed = 0.3f;  // units a second

  engine::Ref<engine::GameObject> target;
  float distance = 0;

  void start() override;

  // One frame's step of `t` toward `to`, its pace set by `distance` as
  // measured (the belt measures before it puts a gift back at the start). At
  // the target there is nowhere to go, and no distance to divide by.
  static void step_toward(engine::Transform& t, engine::Vec3 to, float distance, float dt);

 private:
  engine::Routine drift();
};
