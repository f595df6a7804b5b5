// The hero's partner on some escape levels: walks after the hero and ends
// the level at the safe area. The builder sets isEscapeLevel and enables the
// component at mission start; the following is built on this class.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class Civilian : public engine::Behaviour<Civilian> {
 public:
  bool isEscapeLevel = false;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> safeArea;
  bool checkPointReached = false;
  bool killed = true;  // true while she is alive
  bool ismovingPartnerLevel = false;
  bool isKeyLevel = false;
  int die_count = 0;
};
