// Switches the scene's fog and ambient light between the outside and the
// underwater setting when the camera dips below a water surface (an object
// tagged "Water" whose collider an upward ray from the camera meets).
#pragma once

#include <vector>

#include "combat/camera_fog_state.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CameraWaterFog : public engine::Behaviour<CameraWaterFog> {
 public:
  std::vector<engine::Ref<engine::GameObject>> waterObjects;
  CameraFogState outSideState, underwaterState;
  bool underwater = false;
  bool underwater_NeedsUpdate = true;

  virtual bool IsUnderwater() const { return underwater; }
  void start() override;
  void update() override;

  // True when `point` lies strictly inside the collider's x/z bounds and an
  // upward ray from it meets that collider (shared with the swimmer).
  static bool BelowSurface(engine::Collider& surface, engine::Vec3 point, float* distance);

 private:
  void apply(const CameraFogState& s);
};
