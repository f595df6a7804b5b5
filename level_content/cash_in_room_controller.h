// A room with a random share of its cash bundles out: one to all but one of
// them (every one for a cinematic), drawn among those not yet shown.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CashInRoomController : public engine::Behaviour<CashInRoomController> {
 public:
  std::vector<engine::Ref<engine::GameObject>> cashinRoom;
  int enabledInmates = 0;
  bool isCinematics = false;

  void start() override;
};
