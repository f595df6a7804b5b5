// The switch a scene binds to let the mouse-look gun fire; it does nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class SimpleSmoothMouseLook;

class FireEnable : public engine::Behaviour<FireEnable> {
 public:
  engine::Ref<SimpleSmoothMouseLook> Controller;

  void EnableFire() {}

  static void register_methods(engine::MethodTable<FireEnable>& m) {
    m.add("EnableFire", &FireEnable::EnableFire);
  }
};
