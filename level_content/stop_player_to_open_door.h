// Level 4's door sequence; the objectives count its hints and the key here.
#pragma once

#include "engine/scene/component.h"

class StopPlayerToOpenDoor : public engine::Behaviour<StopPlayerToOpenDoor> {
 public:
  static inline int hintCount = 0;
  static inline bool isPlayerHasKey = false;
  static inline bool isPlayerShoot = false;
};
