// The tank HUD's buttons: fire, guided fire, pause, restart and zoom. A shot
// empties the reload bar; the button is armed again once the bar has filled
// over `rateOfFire` seconds (the guided one over `reloadTimeGuided`).
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}

class tempEvent : public engine::Behaviour<tempEvent> {
 public:
  static inline engine::Event<> OnGuidedFire;
  static void resetStatics() { OnGuidedFire.clear(); }

  float rateOfFire = 3;
  float reloadTime = 3;
  float reloadTimeGuided = 10;
  bool canFire = true;
  bool canFireGuided = true;
  engine::Ref<engine::Image> reloadBar;
  // Seconds a guided shot takes to re-arm.
  float guidedRearm = 10;

  void fireButton();
  void fireGuidedButton();
  void OnClick();
  void reset();
  void zoom();

  void update() override;
  static void register_methods(engine::MethodTable<tempEvent>& m);
};
