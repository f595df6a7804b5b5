// Level 19's opening sequence; the objectives count its hints here.
#pragma once

#include "engine/scene/component.h"

class Level19Cine1 : public engine::Behaviour<Level19Cine1> {
 public:
  static inline int playerGetFirstHint = 0;
};
