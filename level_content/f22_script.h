// A prop parked at the end of its way-point path when the scene starts.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class F22Script : public engine::Behaviour<F22Script> {
 public:
  std::vector<engine::Ref<engine::GameObject>> WayPoints;

  void start() override;
};
