// A smoothed mouse look that also fires: while the primary button is held a
// shot is taken from the pool every half second; the view does not turn in
// the frame of a shot (the movement still adds up).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class SimpleSmoothMouseLook : public engine::Behaviour<SimpleSmoothMouseLook> {
 public:
  static constexpr float FIRE_RATE = 0.5f;
  // A shot goes back to the pool this long after it was fired.
  static constexpr float kShotLife = 2;

  engine::Vec2 clampInDegrees{360, 180};
  engine::Vec2 sensitivity{2, 2};
  engine::Vec2 smoothing{3, 3};
  engine::Vec2 targetDirection;
  engine::Vec2 targetCharacterDirection;
  engine::Ref<engine::GameObject> bullet;  // the shot's template
  bool canFire = true;
  bool missFrame = false;
  engine::Vec2 _mouseAbsolute, _smoothMouse;
  int shotsFired = 0;

  static void register_methods(engine::MethodTable<SimpleSmoothMouseLook>& m);
  void start() override;
  void update() override;
  engine::Routine enableFire();

 private:
  engine::Routine returnShot(engine::Ref<engine::GameObject> shot);
};
