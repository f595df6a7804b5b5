// A volume that shows `onSteps` and then hides `offSteps` as the hero enters.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class ObjectsOffOn : public engine::Behaviour<ObjectsOffOn> {
 public:
  std::vector<engine::Ref<engine::GameObject>> onSteps, offSteps;

  void on_trigger_enter(engine::Collider& other) override;
};
