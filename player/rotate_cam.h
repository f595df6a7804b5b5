// Eases a camera object's world yaw towards an angle, one end of frame at a
// time; the hero's escape component starts it from a camera-rotate trigger.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class RotateCam : public engine::Behaviour<RotateCam> {
 public:
  engine::Ref<engine::GameObject> CAM;  // whose world yaw is turned
  bool lerpCoBool = true, lockBool = true;

  void StartCameraRotate(float angle);
  engine::Routine RotateCamera(float angle);

  static void register_methods(engine::MethodTable<RotateCam>& m);
};
