// A development aim box: a width x height rectangle centred on the screen,
// titled "Box In Rect" while a target's screen point lies inside it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_system.h"

class RectScript : public engine::Behaviour<RectScript> {
 public:
  float width = 0, height = 0;
  engine::Ref<engine::GameObject> cubePos;
  engine::GuiRect aim;

  void start() override;
  void on_gui() override;
};
