// Flies its dragon's parent object along a straight line, again and again,
// from startPos to endPos with a random rest between passes, until the dragon
// is dead; then the flight stops where it is.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class DragonController;

class SraightFlyer : public engine::Behaviour<SraightFlyer> {
 public:
  engine::Ref<engine::GameObject> startPos, endPos;
  float startDelay = 0;
  float duration = 5;
  float restartDelayMin = 0;
  float restartDelayMax = 3;
  engine::Ref<DragonController> controller;  // found once startDelay has passed

  void start() override;
  void update() override;

  static void register_methods(engine::MethodTable<SraightFlyer>& m);

 private:
  engine::Routine fly();
  engine::GameObject* mover() const;
};
