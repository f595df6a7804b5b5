// Switches on the offset camera in every mode of the game.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CameraSecondOption;

class CameraSelection : public engine::Behaviour<CameraSelection> {
 public:
  // The other options are kept for the scene but never chosen.
  engine::Ref<engine::Component> option1;
  engine::Ref<CameraSecondOption> option2;
  engine::Ref<engine::Component> option3, option4;

  void start() override;
};
