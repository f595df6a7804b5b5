// Switches its child objects on one after another, delayInterval seconds
// apart, and gives the first of its dragon animators the attack turn;
// RandomSelect gives it to one of them at random instead.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class DragonDelayedActivate : public engine::Behaviour<DragonDelayedActivate> {
 public:
  float delayInterval = 2;
  std::vector<engine::Ref<engine::Animator>> animModels;
  int Size = 0;
  int RandomSelectNumber = 0;

  void RandomSelect();

  void start() override;

  static void register_methods(engine::MethodTable<DragonDelayedActivate>& m);

 private:
  engine::Routine activateChildren();
};
