// Turns a water surface over (y scale -1) while the camera is under water,
// so it is seen from below.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CameraWaterFog;

class WaterFlipNormals : public engine::Behaviour<WaterFlipNormals> {
 public:
  engine::Ref<CameraWaterFog> cameraScript;  // that of the "MainCamera" object when unset
  bool underwater = false;
  bool underwater_NeedsUpdate = false;

  void update() override;
};
