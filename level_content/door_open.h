// A hinged leaf that a cinematic turns: OpenDoor eases its yaw to the given
// angle, settling within a degree, then rests a second.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class DoorOpen : public engine::Behaviour<DoorOpen> {
 public:
  bool lerpCoBool = true;
  bool lockBool = true;
  engine::Ref<engine::GameObject> cellDoor;

  void start() override;
  engine::Routine OpenDoor(float angle);

  static void register_methods(engine::MethodTable<DoorOpen>& m) {
    m.add("OpenDoor", &DoorOpen::OpenDoor);
  }
};
