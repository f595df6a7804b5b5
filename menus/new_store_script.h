// The gun shop on the object tagged "Store". The shop's screens are built on
// this class; the menu slides its four panels in and out and opens its
// machine-gun category by name ("OnMachineGun").
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class AnimateTweenUsingPositionArray;

class NewStoreScript : public engine::Behaviour<NewStoreScript> {
 public:
  engine::Ref<AnimateTweenUsingPositionArray> CategoryScreenUpgrdaesection, GunsModel,
      ButtonsCategorySection, MachineBottomBar;
};
