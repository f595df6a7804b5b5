// Switches the tap gun on from a given level for the whole level: the gun
// and its tap input, with the attack button and the knife hidden.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class GunFire;

class GunEnable : public engine::Behaviour<GunEnable> {
 public:
  int MinimumGunLevel = 22;
  engine::Ref<GunFire> GunModule;

  void start() override;
};
