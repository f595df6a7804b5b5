// On the hero: a phone he reaches (a collider tagged "mobile") is snatched
// and shows in his hand.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Controller3DExample;

class StealStudentMobile : public engine::Behaviour<StealStudentMobile> {
 public:
  engine::Ref<Controller3DExample> playerController;
  engine::Ref<engine::GameObject> playerMobile;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
};
