// Shows its arrow a second after the scene starts, on the levels it lists.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class EnableArrow : public engine::Behaviour<EnableArrow> {
 public:
  std::vector<int> levels;
  engine::Ref<engine::GameObject> arrow;

  void start() override;
  void EnableStrangle();

  static void register_methods(engine::MethodTable<EnableArrow>& m) {
    m.add("EnableStrangle", &EnableArrow::EnableStrangle);
  }
};
