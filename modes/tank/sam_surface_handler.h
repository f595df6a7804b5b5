// The surfacing craft: raises its navigation agent's base offset to 2 and
// calls back, or, 25 s after it is asked, dives to -2.5 and calls back.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class NavMeshAgent;
}

class SAMSurfaceHandler : public engine::Behaviour<SAMSurfaceHandler> {
 public:
  engine::Ref<engine::NavMeshAgent> navMeshAgent;

  void bringToSurface(std::function<void()> done);
  void hideUnderWater(std::function<void()> done);

 private:
  engine::Routine animateBringToSurface(std::function<void()> done);
  engine::Routine animatehideUnderWater(std::function<void()> done);
};
