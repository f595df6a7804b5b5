// The fire-stick flame thrower: the flame and its damage volume are shown
// while the stick is held and hidden when it is released.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class Firethrow : public engine::Behaviour<Firethrow> {
 public:
  engine::Ref<engine::GameObject> fire;
  engine::Ref<engine::GameObject> fireCollider;

  // Called every frame while the stick is held; only switches what is off.
  void throwFire();
  void stopFire();

  static void register_methods(engine::MethodTable<Firethrow>& m) {
    m.add("throwFire", &Firethrow::throwFire);
    m.add("stopFire", &Firethrow::stopFire);
  }
};
