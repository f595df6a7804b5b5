// The tap-gun's flame input: forwards on and off to its flame thrower.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class FlameThrower;

class FlameThrow : public engine::Behaviour<FlameThrow> {
 public:
  engine::Ref<FlameThrower> _FlameThrower;

  void TriggerFlame(bool on);

  static void register_methods(engine::MethodTable<FlameThrow>& m) {
    m.add("TriggerFlame", &FlameThrow::TriggerFlame);
  }
};
