// The tank level's loader: activates the vehicle the save selects, gives it
// its armour, fire speed and engine stats, points the follow camera at its
// turret and hands it the one-stick scheme.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class ShipController;
class TmpJoyControl;

class PlayerController_old : public engine::Behaviour<PlayerController_old> {
 public:
  std::vector<engine::Ref<ShipController>> PlayerShips;  // vehicle number - 1
  engine::Ref<engine::GameObject> ShipCamera;
  engine::Ref<TmpJoyControl> controlSwitcher;
  engine::Ref<ShipController> ship;

  // The vehicle index the save selects; outside the list, the first vehicle (logged).
  int selectedIndex() const;

  void awake() override;
  void start() override;
};
