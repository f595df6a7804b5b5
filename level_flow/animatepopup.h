// Steps its object through a list of local positions, one per interval, for
// ever (the routine starts once, when the component first starts).
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class animatepopup : public engine::Behaviour<animatepopup> {
 public:
  std::vector<engine::Vec3> positions;
  int index = 0;
  float interval = 1;

  void start() override;
  engine::Routine Animate();
};
