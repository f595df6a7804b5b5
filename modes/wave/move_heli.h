// The wave level's intro: the helicopter circles the battlefield 65 units
// round `origin` at height 25, from 190 to 320 degrees at 0.2 a frame, then
// flies to the gunner's spot, drops to 20, and after a pause lowers the
// camera; when that ends the gunner appears at his start position and the
// helicopter is gone.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
}

class MoveHeli : public engine::Behaviour<MoveHeli> {
 public:
  engine::Ref<engine::GameObject> player;  // inactive until the drop-off
  engine::Ref<engine::GameObject> level;   // carries the LevelSwitchHandler
  engine::Ref<engine::GameObject> cam;
  float angle = 190;
  float rad = 0;
  float rotationAngle = 0;
  float angleStep = 0;
  float mpX = 0, mpZ = 0;
  engine::Ref<engine::GameObject> origin;
  bool onceDone = false;

  void start() override;
  void late_update() override;
  void HeliReached();
  void onComplete();

  static void register_methods(engine::MethodTable<MoveHeli>& m) {
    m.add("HeliReached", &MoveHeli::HeliReached);
    m.add("onComplete", &MoveHeli::onComplete);
    m.add("Jump", &MoveHeli::Jump);
  }

 private:
  engine::Routine Jump();
};
