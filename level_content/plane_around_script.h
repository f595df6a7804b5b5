// A plane that circles the object tagged "Cube" at a radius of 2, turning
// `rotationSpeed` degrees a second and easing back to its radius.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class PlaneAroundScript : public engine::Behaviour<PlaneAroundScript> {
 public:
  engine::Vec3 axis = engine::Vec3::up();
  float radius = 2;
  float radiusSpeed = 0.5f;
  float rotationSpeed = 80;
  engine::Ref<engine::GameObject> cube;
  engine::Ref<engine::GameObject> center;
  engine::Vec3 desiredPosition;

  void start() override;
  void update() override;
};
