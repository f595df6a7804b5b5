// A skull's blinking eye: shown first, then hidden and shown again every
// `waittime` seconds, so it blinks with a period of twice that.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
}

class skulleyeanimat : public engine::Behaviour<skulleyeanimat> {
 public:
  float waittime = 0;
  engine::Ref<engine::GameObject> eye;
  bool flag = false;

  void start() override;

 private:
  engine::Routine Blink();
};
