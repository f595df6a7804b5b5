// Occlusion-aware follow cameras: each physics step they look for the first
// of their check points, from the standard point behind the target up to the
// point straight above it, with a free view of the target, and ease there.
// `CameraMovement` tests five points and passes a point unless something
// other than the target is in the way; `cam_mov` tests eight and needs the
// ray to reach the target itself.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CameraMovement : public engine::Behaviour<CameraMovement> {
 public:
  float smooth = 1.5f;
  engine::Ref<engine::GameObject> player;  // the target
  engine::Vec3 relCameraPos;
  float relCameraPosMag = 0;
  engine::Vec3 newPos;  // the chosen viewing point

  void awake() override;
  void fixed_update() override;

 protected:
  // Where the check points lie between the standard (0) and the above (1) point.
  virtual std::vector<float> checkFractions() const { return {0, 0.25f, 0.5f, 0.75f, 1}; }
  virtual bool ViewingPosCheck(engine::Vec3 checkPos);
};

class cam_mov : public engine::Behaviour<cam_mov, CameraMovement> {
 protected:
  std::vector<float> checkFractions() const override {
    return {0, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 1};
  }
  bool ViewingPosCheck(engine::Vec3 checkPos) override;
};
