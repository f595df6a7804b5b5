/*
 * Turns the hero's first touch into a chain of delayed calls. The collision jams his stick, sets
 * MOVE_BUYER and schedules the animal swap, his release and the camera work. RotateCam circles the
 * pivot, then SetCamToPlayer, ShowGuards and SetCamToPlayer2 follow one another by invoke. The
 * camera objects are looked up by name at start, and a move whose pivot or spot is missing is
 * skipped.
 */
#include "level_content/pant_donkey.h"

#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"

bool PantDonkey::MOVE_BUYER = false;

namespace {
// Durations of the camera moves in seconds, passed to camTo.
constexpr float kBuyerShot = 6, kBackShot = 3, kGuardShot = 6;
}  // namespace

void PantDonkey::start() {
  // The flag is static and would otherwise carry a request over from an earlier donkey.
  MOVE_BUYER = false;
  CAM = world().find("CameraPivot");
  CAM_RESET = world().find("CamReset");
  CAM_TARGET = world().find("CamTarget");
  CAM_GUARDS_TARGET = world().find("CamGuardTarget");
}

void PantDonkey::on_collision_enter(const engine::Collision& hit) {
  engine::GameObject* hero = hit.game_object;
  // painted_ lets the scene run once per donkey, even if there is no collider to switch off below.
  if (painted_ || !hero || !hero->compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  painted_ = true;
  if (auto* body = game_object().get<engine::Collider>()) body->set_enabled(false);
  playerAnimator = hero->get_in_children<engine::Animator>(true);
  playerController = hero->get<Controller3DExample>();
  jam(true);
  if (engine::Animator* anim = playerAnimator.get()) anim->set_trigger("paintDonkey");
  invoke("SwapDonkeyAndZebra", 2);
  invoke("ReleasePlayer", 6.5f);
  invoke("StartCamEffects", 0.2f);
  MOVE_BUYER = true;
  start_routine(AlertAllPoliceMan());
}

engine::Routine PantDonkey::AlertAllPoliceMan() {
  co_await engine::wait_seconds(kPoliceAfter);
  // The search runs after the wait, so it covers the controllers found at that moment, not those
  // present at the touch.
  for (AIController* brain : world().find_objects_of_type<AIController>())
    brain->runThreshold = kWatchful;
}

void PantDonkey::SwapDonkeyAndZebra() {
  if (engine::GameObject* z = zebra.get()) z->set_active(true);
  if (engine::GameObject* d = donkey.get()) d->set_active(false);
}

void PantDonkey::ReleasePlayer() {
  jam(false);
}

void PantDonkey::StartCamEffects() {
  engine::GameObject* pivot = CAM.get();
  if (!pivot) return;
  // The pivot's place is noted before anything moves it, since both return shots head for this
  // spot.
  if (engine::GameObject* back = CAM_RESET.get())
    back->transform().set_local_position(pivot->transform().local_position());
  // The follow rig must let go before RotateCam takes over the pivot.
  follow(false);
  start_routine(RotateCam());
}

engine::Routine PantDonkey::RotateCam() {
  co_await engine::wait_seconds(3);
  // One degree a frame for 200 frames, about 3.3 s at 60 frames a second; a slower frame rate
  // stretches the circle.
  for (int i = 0; i < kCircleDegrees; ++i) {
    if (engine::GameObject* pivot = CAM.get()) pivot->transform().rotate({0, 1, 0});
    co_await engine::end_of_frame();
  }
  co_await engine::wait_seconds(1);
  // The buyer comes into view.
  jam(true);
  camTo(CAM_TARGET.get(), kBuyerShot);
  invoke("SetCamToPlayer", 4);
}

void PantDonkey::SetCamToPlayer() {
  camTo(CAM_RESET.get(), kBackShot);
  // Following resumes here, but the stick isn't freed: SetCamToPlayer2 does that after the guards'
  // shot.
  follow(true);
  invoke("ShowGuards", 7);
}

void PantDonkey::ShowGuards() {
  camTo(CAM_GUARDS_TARGET.get(), kGuardShot);
  invoke("SetCamToPlayer2", 4);
}

void PantDonkey::SetCamToPlayer2() {
  camTo(CAM_RESET.get(), kBackShot);
  follow(true);
  jam(false);
}

void PantDonkey::jam(bool held) {
  if (Controller3DExample* c = playerController.get()) c->JamJoystick = held;
}

void PantDonkey::follow(bool on) {
  if (engine::GameObject* pivot = CAM.get())
    if (auto* rig = pivot->get_in_parent<Follow>()) rig->set_enabled(on);
}

void PantDonkey::camTo(engine::GameObject* spot, float time) {
  engine::GameObject* pivot = CAM.get();
  if (pivot && spot) engine::ITween::move_to(*pivot, spot->transform().position(), time);
}
