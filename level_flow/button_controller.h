// The freeze button's switch: shown once the level passes the magic-move
// tutorial level (600, which no level of the game reaches).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class ButtonController : public engine::Behaviour<ButtonController> {
 public:
  engine::Ref<engine::GameObject> freezeButton;

  void start() override;
  void UpdateButton(int level);
};
