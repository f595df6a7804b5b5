// On the hero: the robbery button shows while he stands in a robbery zone
// (a collider tagged "startRobbery"). What the button does is the scene's.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class StartRobbery : public engine::Behaviour<StartRobbery> {
 public:
  engine::Ref<engine::GameObject> robberyButton;
  engine::Ref<engine::Collider> triggerCol;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
};
