// The tank loader's twin: the same choice of vehicle and stats, then the one-
// or two-stick scheme on the chosen vehicle by the static switch, leaving the
// other vehicles as they are.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class PlayerAttributesLoader : public engine::Behaviour<PlayerAttributesLoader> {
 public:
  static inline bool isSingleJoystick = true;

  std::vector<engine::Ref<engine::GameObject>> Ships;  // vehicle number - 1
  engine::Ref<engine::GameObject> SingleJoystick, DoubleJoystick;
  engine::Ref<engine::GameObject> ship;

  void awake() override;
  void start() override;
};
