// Trails a target at a distance behind its heading and a height above it,
// both eased; from the second second of the game on it takes the wanted
// point exactly, and it always faces the target.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class follow_new : public engine::Behaviour<follow_new> {
 public:
  engine::Ref<engine::GameObject> target;
  float distance = 10;
  float height = 3;
  float heightDamping = 2;
  float rotationDamping = 3;

  void late_update() override;
};
