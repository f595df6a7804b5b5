// Shows the gun model the player chose (ids 1 to 5) each time it is enabled;
// any other id (12 on the first levels) changes nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class CheckPointGuns : public engine::Behaviour<CheckPointGuns> {
 public:
  engine::Ref<engine::GameObject> Gun1, Gun2, Gun3, Gun4, Gun5;
  int CurrentGun = 0;
  engine::Ref<engine::GameObject> CurrentGunObj;

  void on_enable() override;
  void HideCheckPointGun() {}
};
