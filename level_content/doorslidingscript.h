// A door that lifts to local height 1 while the hero is more than 5 units away.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class doorslidingscript : public engine::Behaviour<doorslidingscript> {
 public:
  engine::Ref<engine::GameObject> target;
  float DistanceFromPlayer = 0;

  void start() override;
  void update() override;
};
