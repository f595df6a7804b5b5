// Puts the scene's locked door where the level asks for one. The level's
// `Doors` list names the places; the first entry gets the door, which the
// hero's objectives then stop at until the key button opens it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class LockedDoorPlacement : public engine::Behaviour<LockedDoorPlacement> {
 public:
  engine::Ref<engine::GameObject> door;  // in the scene, inactive until placed

  void start() override;

 private:
  engine::Routine place();
};
