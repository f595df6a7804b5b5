// An older chapter selector of three chapters of ten levels: each frame it
// opens the chapters up to the saved escape level, each range once.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

class ChaptersButton : public engine::Behaviour<ChaptersButton> {
 public:
  engine::Ref<engine::GameObject> Chapter_1_EnabledButton, Chapter_1_DisabledButton,
      Chapter_2_EnabledButton, Chapter_2_DisabledButton, Chapter_3_EnabledButton,
      Chapter_3_DisabledButton, Group1, Group2, Group3;
  bool chap1 = true, chap2 = true, chap3 = true;
  int CurrentLevel = 0;

  void update() override;
};
