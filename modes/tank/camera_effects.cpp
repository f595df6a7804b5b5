/*
 * Toggles the zoomed view and jitters the camera holder. changeZoom slides the camera and tweens
 * the field of view through updateField, which keeps zoomField equal to what is on screen. Both
 * kinds of shake share one lock, isShaking, which a delayed resetShake opens again.
 */
#include "modes/tank/camera_effects.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/itween.h"
#include "engine/tween/tweens.h"

// invoke and cancel_invoke find their methods by these strings, so a renamed entry must change
// there too, odd spelling included.
void CameraEffects::register_methods(engine::MethodTable<CameraEffects>& m) {
  m.add("changeZoom", &CameraEffects::changeZoom);
  m.add("fireShakeCamera", &CameraEffects::fireShakeCamera);
  m.add("hitShakeCamera", &CameraEffects::hitShakeCamera);
  m.add("updateField", &CameraEffects::updateField);
  m.add("delyaedSprite", &CameraEffects::delyaedSprite);
  m.add("resetShake", &CameraEffects::resetShake);
}

engine::Camera* CameraEffects::camera() const {
  return myCamera ? myCamera->get<engine::Camera>() : nullptr;
}

void CameraEffects::start() {
  zoomField = zoomFieldMax;
  if (auto* c = camera()) c->field_of_view = zoomFieldMax;
  if (zoomSprite) zoomSprite->set_active(false);
}

void CameraEffects::updateField(float field) {
  zoomField = field;
  if (auto* c = camera()) c->field_of_view = field;
}

void CameraEffects::changeZoom() {
  isZoomed = !isZoomed;
  OnZoomChanged.raise(isZoomed);
  // Zooming out, or zooming in with no zoomPoint set, sends the camera to its local origin.
  engine::Vec3 place =
      isZoomed && zoomPoint ? zoomPoint->transform().local_position() : engine::Vec3{};
  // A new zoom takes over from one still under way.
  moveTween_.cancel();
  fieldTween_.cancel();
  if (myCamera) moveTween_ = engine::Tweens::move_local(*myCamera, place, zoomTime);
  float to = isZoomed ? zoomFieldMin : zoomFieldMax;
  // Starts from the current field, so a zoom reversed at 45 widens from 45 to 60 without a jump.
  fieldTween_ = engine::Tweens::value(game_object(), zoomField, to, 0.5f,
                                      [this](float f) { updateField(f); });
  if (isZoomed) {
    invoke("delyaedSprite", 0.5f);
  } else {
    // Without this, zooming out within half a second would still let the pending sprite appear
    // over the wide view.
    cancel_invoke("delyaedSprite");
    if (zoomSprite) zoomSprite->set_active(false);
  }
}

void CameraEffects::delyaedSprite() {
  if (zoomSprite) zoomSprite->set_active(true);
}

void CameraEffects::fireShakeCamera() {
  shake(0.2f, 0.5f, 0.35f, 0.175f);
}

void CameraEffects::hitShakeCamera() {
  shake(0.5f, 0.8f, 0.8f, 0.4f);
}

void CameraEffects::shake(float position, float rotation, float time, float lock) {
  // A call during the lock is dropped, not queued, even for the stronger shake: a hit 0.1 s after
  // firing adds nothing, while one at 0.2 s does.
  if (isShaking) return;
  isShaking = true;
  engine::ITween::shake_position(game_object(), {position, position, position}, time);
  engine::ITween::shake_rotation(game_object(), {rotation, rotation, rotation}, time);
  invoke("resetShake", lock);
}

void CameraEffects::resetShake() {
  isShaking = false;
}
