// A damped chase camera for the intro and ship cameras of other modes: it
// swings round behind its target and eases to a height above it, late in the
// frame after everything has moved.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class SmoothFollow : public engine::Behaviour<SmoothFollow> {
 public:
  // Shared by every chase camera and by CameraRotation's limits.
  static inline float localHeight = 10;
  static inline int minFactor = 10;

  engine::Ref<engine::GameObject> target;
  float distance = 0, height = 0;
  float heightDamping = 2;
  float rotationDamping = 3;
  bool wantItOff = false;  // stop following a second after it is set
  bool isGolfCart = true;

  void start() override;
  void on_enable() override;
  void late_update() override;

  static void register_methods(engine::MethodTable<SmoothFollow>& m);

 private:
  engine::Routine setTarget();
  engine::Routine Offit();
};
