// A way out that belongs to one level: switched off on every other.
#pragma once

#include "engine/scene/component.h"

class EnableLevelEscape : public engine::Behaviour<EnableLevelEscape> {
 public:
  int levelToEscape = 0;

  void start() override;
};
