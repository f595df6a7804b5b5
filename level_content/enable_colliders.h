// Shows the tutorial colliders of the first levels while their lesson is not
// done: `colliders` on levels 1 to 3, `collider4` on level 4. It never hides them.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class enableColliders : public engine::Behaviour<enableColliders> {
 public:
  engine::Ref<engine::GameObject> colliders, collider4;
  std::vector<int> enableLevels;

  void start() override;
};
