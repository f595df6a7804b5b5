// A camera-flight trial: waits a second, then looks at its switch ten times
// a second and plays the camera path once it is set. Its scene-bound event
// logs "Test Event" as an error.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class CameraPathAnimator;
}

class testCameraScript : public engine::Behaviour<testCameraScript> {
 public:
  engine::Ref<engine::CameraPathAnimator> animator;
  bool startCameraBtn = false;

  void start() override;
  void TestEvent();

 private:
  engine::Routine WaitForStart();
};
