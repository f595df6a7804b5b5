// The blood splatter of a dying bystander; it disappears recycleTime seconds
// after the health component switches it on.
#pragma once

#include "engine/scene/component.h"

class BloodSplatterTavrik : public engine::Behaviour<BloodSplatterTavrik> {
 public:
  float recycleTime = 0;

  void recycleSplat();
  void on_enable() override;

  static void register_methods(engine::MethodTable<BloodSplatterTavrik>& m) {
    m.add("recycleSplat", &BloodSplatterTavrik::recycleSplat);
  }
};
