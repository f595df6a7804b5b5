// Reveals the HUD's punch and kick buttons on the levels that allow them,
// except on a tutorial level whose tutorial has not been seen yet.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class punchEnable : public engine::Behaviour<punchEnable> {
 public:
  engine::Ref<engine::GameObject> punchButton, kickbutton;
  std::vector<int> PunchLevels;  // the levels on which the buttons may appear

  void EnableStrangle();
  void start() override;

  static void register_methods(engine::MethodTable<punchEnable>& m);
};
