// The record of a hint object: the scene's hint objects carry one, and a
// level definition lists one per hint it places. It has no behaviour; the
// builder fills it and the hero's objectives read and clear it.
#pragma once

#include <string>

#include "engine/scene/component.h"

class HintDesc : public engine::Behaviour<HintDesc> {
 public:
  std::string desc;
  // Collecting it frees the door tagged "maindoor1"; the guiding arrow keeps
  // pointing at it even while it is not active.
  bool ShoutIconHint = false;
  bool EnemyKillTutorial1 = false;
  bool JumpHint = false;
  // Part of the level and not yet collected.
  bool IsAcTive = false;
  // Kills in the level needed before the hint is shown.
  int enemiesNeedtokilled = 0;
};
