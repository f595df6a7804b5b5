// Keeps the super-move tutorial's object set of the level: a second after
// the start the gun set on level 3, the magic-staff set on its own level.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class SuperMoveEnemiesManager : public engine::Behaviour<SuperMoveEnemiesManager> {
 public:
  engine::Ref<engine::GameObject> GunFiringTutorial, SuperMoveTutorial;

  void start() override;

 private:
  engine::Routine choose();
};
