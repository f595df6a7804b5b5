// An offset camera: trails its target at `offset`, turned per level by the
// level definition's camera angle, and keeps looking at it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class CameraSecondOption : public engine::Behaviour<CameraSecondOption> {
 public:
  engine::Vec3 offset;  // the camera's position relative to the target
  engine::Ref<engine::GameObject> target;
  float speed = 0;
  engine::Ref<engine::GameObject> temp;  // spare object that computes the look rotation

  // Re-orients `offset` once by Constants::SelectedCamAngle.
  void setCamAngle();

  void fixed_update() override;

  static void register_methods(engine::MethodTable<CameraSecondOption>& m);
};
