// Timed removers of a shell and a bullet impact mark. Both are pooled, so the
// timer restarts at every reuse and the copy goes back to its pool.
#pragma once

#include "engine/scene/component.h"

class DestroyShells : public engine::Behaviour<DestroyShells> {
 public:
  static constexpr float kLife = 1;
  void on_enable() override;
  void DestroyMe();
  static void register_methods(engine::MethodTable<DestroyShells>& m) {
    m.add("DestroyMe", &DestroyShells::DestroyMe);
  }
};

class DestroyBulletImpact : public engine::Behaviour<DestroyBulletImpact> {
 public:
  static constexpr float kLife = 2;
  void on_enable() override;
  void DestroyMe();
  static void register_methods(engine::MethodTable<DestroyBulletImpact>& m) {
    m.add("DestroyMe", &DestroyBulletImpact::DestroyMe);
  }
};

// Hands a pooled copy back, or destroys one that came from no pool.
void recycle_effect(engine::Component& self);
