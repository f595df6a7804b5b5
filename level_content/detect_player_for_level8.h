// The chair walk: a walk-in trigger takes the stick from the hero, slows the
// follow camera, turns him toward the chair and walks him there along a path;
// the final trigger only closes itself; the chair trigger closes itself and
// opens the chair's own collider. Each trigger acts once.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class CameraPathAnimator;
}
class CameraRotationScript;
class Follow;

class detectPlayerForLevel8 : public engine::Behaviour<detectPlayerForLevel8> {
 public:
  engine::Ref<Follow> camFollow;
  engine::Ref<engine::CameraPathAnimator> playerAnimatorpath;
  engine::Ref<engine::GameObject> playerSitPosition, playerSitCollider;
  bool isFinalSitting = false;
  bool isChairCollider = false;
  engine::Ref<CameraRotationScript> camRotate;

  void on_trigger_enter(engine::Collider& other) override;
  // Turns the camera pivot to `angle` over `time` once `delay` seconds pass.
  engine::Routine cameraRotationStart(float angle, float time, float delay);
};
