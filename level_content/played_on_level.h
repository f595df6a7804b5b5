// Keeps a level's props out of every other level: the object it sits on (and
// so all beneath it) is switched off at the start of any other level. Add
// it before the props, so it acts before theirs start.
#pragma once

#include "engine/scene/component.h"

class PlayedOnLevel : public engine::Behaviour<PlayedOnLevel> {
 public:
  int level = 0;

  void start() override;
};
