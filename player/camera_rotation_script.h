// Turns the local yaw of the object tagged "CameraPivot" towards an angle for
// scripted views; `time` is the fraction closed each end of frame (1 snaps).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class CameraRotationScript : public engine::Behaviour<CameraRotationScript> {
 public:
  bool lockBool = false, lerpCoBool = false;
  engine::Ref<engine::GameObject> cam;

  void Rotate(float angle, float time);
  void Test() { Rotate(90, 1); }

  static void register_methods(engine::MethodTable<CameraRotationScript>& m);

 private:
  engine::Routine turnPivot(float angle, float time);
};
