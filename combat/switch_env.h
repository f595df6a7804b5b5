// The first levels' interior or exterior set, chosen when the component is
// created from the saved "gamePlayFirstTime": 0 shows the exterior, 1 the
// interior, anything else leaves the scene as it is.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class SwitchEnv : public engine::Behaviour<SwitchEnv> {
 public:
  engine::Ref<engine::GameObject> exteriorCam, interiorCam, exteriorEnv, interiorEnv;

  void awake() override;
};
