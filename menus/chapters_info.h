// A chapter button of the level screen: clickable once the saved escape
// level has passed levelsToUnlock.
#pragma once

#include "engine/scene/component.h"

class ChaptersInfo : public engine::Behaviour<ChaptersInfo> {
 public:
  int levelsToUnlock = 10;
};
