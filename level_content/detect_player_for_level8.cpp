/*
 * Sorts a hero's entry into one of three triggers by two flags, the chair flag being tested first.
 * The walking trigger hands him from the stick to a camera path, in the order camera, controls,
 * animation, facing, path. Missing references skip their own step and the rest goes on.
 */
#include "level_content/detect_player_for_level8.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "player/camera_rotation_script.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"

namespace {

void closeBox(engine::GameObject& o, bool on = false) {
  if (auto* box = o.get<engine::BoxCollider>()) box->set_enabled(on);
}

}  // namespace

void detectPlayerForLevel8::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& hero = other.game_object();
  if (!hero.compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  // Closed before the flags are looked at, so that all three kinds act once.
  closeBox(game_object());
  if (isChairCollider) {
    if (engine::GameObject* seat = playerSitCollider.get()) closeBox(*seat, true);
    return;
  }
  if (isFinalSitting) return;
  if (Follow* cam = camFollow.get()) {
    // Saved before the line below overwrites it, or the former factor would be lost.
    Constants::prevLerpFac = cam->lerpFactor;
    cam->lerpFactor = 0.1f;
  }
  auto* controller = hero.get<Controller3DExample>();
  if (controller) controller->JamJoystick = true;
  engine::Animator* anim = controller ? controller->playerAnim.get() : nullptr;
  // Falls back to a search under the hero when the controller is absent or names no animator.
  if (!anim) anim = hero.get_in_children<engine::Animator>(true);
  if (anim) anim->set_trigger("MovePlayer");
  if (engine::GameObject* chair = playerSitPosition.get()) {
    engine::Vec3 at = chair->transform().position();
    at.y = hero.transform().position().y;  // a turn on the spot, not a tilt
    hero.transform().look_at(at);
  }
  if (engine::CameraPathAnimator* path = playerAnimatorpath.get()) {
    // The path's object is activated and its component enabled before play() is called on it.
    path->game_object().set_active(true);
    path->set_enabled(true);
    path->play();
  }
}

engine::Routine detectPlayerForLevel8::cameraRotationStart(float angle, float time, float delay) {
  co_await engine::wait_seconds(delay);
  if (CameraRotationScript* turner = camRotate.get()) turner->Rotate(angle, time);
}
