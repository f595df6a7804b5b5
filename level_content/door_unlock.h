// A door kept for some levels: a second after start-up it stands frozen on
// each listed level that is played and lets everyone through (its trigger
// boxes off) for each listed level that is not.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class DoorUnlock : public engine::Behaviour<DoorUnlock> {
 public:
  std::vector<int> levels;

  void start() override;

 private:
  engine::Routine apply();
};
