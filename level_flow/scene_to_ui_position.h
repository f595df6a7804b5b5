// A marker that always faces the main camera, bobbing up and down when it
// is a pointer.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

class SceneToUIPosition : public engine::Behaviour<SceneToUIPosition> {
 public:
  engine::Ref<engine::Camera> mainCam;
  bool isPointer = false;
  float magnitude = 5;

  void start() override;
  void update() override;
};
