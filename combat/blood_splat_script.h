// The pooled blood splat of a hit: taken from its pool, played, and handed
// back after its recycle time.
#pragma once

#include "engine/scene/component.h"

class BloodSplatScript : public engine::Behaviour<BloodSplatScript> {
 public:
  float recycleTime = 0;

  void playSplat();
  void recycleSplat();

  static void register_methods(engine::MethodTable<BloodSplatScript>& m) {
    m.add("playSplat", &BloodSplatScript::playSplat);
    m.add("recycleSplat", &BloodSplatScript::recycleSplat);
  }
};
