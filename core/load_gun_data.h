// Holds the shop's gun list as authored in the scene; the list position is
// the gun index and index + 1 the gun number.
#pragma once

#include <vector>

#include "core/gun_data.h"
#include "engine/scene/component.h"

class LoadGunData : public engine::Behaviour<LoadGunData> {
 public:
  std::vector<GunData> GunDataList;
};
