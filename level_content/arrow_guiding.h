// Keeps the level's path arrow switched on, whatever switched it off.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class NewGuidingArrow;

class ArrowGuiding : public engine::Behaviour<ArrowGuiding> {
 public:
  engine::Ref<NewGuidingArrow> guidingArrow;
  engine::Ref<engine::GameObject> arrow;

  void update() override;
};
