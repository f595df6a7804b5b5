// The camera holder's zoom and shakes: a zoom toggles the field of view
// between 60 and 30 and moves the camera to the zoom point; a shake jitters
// the holder's place and angles and locks further shakes for half its time.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tweens.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class CameraEffects : public engine::Behaviour<CameraEffects> {
 public:
  static constexpr float zoomFieldMax = 60, zoomFieldMin = 30, zoomTime = 1;
  static inline engine::Event<bool> OnZoomChanged;
  static void resetStatics() { OnZoomChanged.clear(); }

  float zoomField = 60;
  bool isZoomed = false;
  bool isShaking = false;
  engine::Ref<engine::GameObject> myCamera;
  engine::Ref<engine::GameObject> zoomSprite;
  engine::Ref<engine::GameObject> zoomPoint;

  void changeZoom();
  void fireShakeCamera();
  void hitShakeCamera();
  void updateField(float field);

  void start() override;
  static void register_methods(engine::MethodTable<CameraEffects>& m);

 private:
  void shake(float position, float rotation, float time, float lock);
  void delyaedSprite();
  void resetShake();
  engine::Camera* camera() const;
  engine::TweenHandle moveTween_, fieldTween_;
};
