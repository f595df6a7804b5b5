// The wheel pass: a world service that steps every enabled wheel once per
// physics step, after the fixed updates and before the simulation moves.
#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace engine {

class WheelCollider;

class WheelSystem final : public Service {
 public:
  // Before the physics server (order 100), so the wheels' forces act in this step.
  int order() const override { return 90; }
  void physics_step(World& world, float dt) override;

  void add(WheelCollider& wheel);
  void remove(WheelCollider& wheel);
  std::size_t wheel_count() const { return wheels_.size(); }

 private:
  std::vector<Ref<WheelCollider>> wheels_;
};

}  // namespace engine
