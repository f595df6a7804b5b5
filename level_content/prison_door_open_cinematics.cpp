/*
 * Takes rounds on this object until its health is gone, then plays the break-out.
 * on_collision_enter stills the guards and starts cinematic, which opens the doors one by one
 * while the camera flies. The flight's end leads through CamZoomOut and CameraReaceTargetDelay to
 * CameraReachTarget, which gives back view, controls and guards. The routine and the camera chain
 * run side by side, and neither waits for the other.
 */
#include "level_content/prison_door_open_cinematics.h"

#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "engine/ui/text.h"
#include "level_content/door_open.h"
#include "level_content/hero_round.h"
#include "level_content/level_ending.h"
#include "level_content/prisoners_escape_from_prison.h"
#include "player/controller_3d_example.h"

namespace {

void play(const engine::Ref<engine::AudioSource>& sound) {
  if (engine::AudioSource* s = sound.get()) s->play();
}

void setAnimators(const std::vector<engine::Ref<engine::GameObject>>& guards, bool on) {
  // Guards gone since the list was made, or without an animator, are skipped.
  for (const auto& g : guards)
    if (engine::GameObject* guard = g.get())
      if (auto* anim = guard->get_in_children<engine::Animator>(true)) anim->set_enabled(on);
}

}  // namespace

void PrisonDoorOpenCinematics::start() {
  if (Constants::Selected_Level != kLevel) return;
  LockDoors();
}

void PrisonDoorOpenCinematics::LockDoors() {
  for (const auto& d : door) {
    engine::GameObject* leaf = d.get();
    if (!leaf) continue;
    if (auto* body = leaf->get<engine::Rigidbody>())
      body->constraints = engine::RigidbodyConstraints::FreezeAll;
    // cinematic opens each leaf through this component, so it is added where absent and not
    // doubled where the leaf already has one.
    if (!leaf->get<DoorOpen>()) leaf->add<DoorOpen>();
  }
}

void PrisonDoorOpenCinematics::on_collision_enter(const engine::Collision& c) {
  if (Constants::Selected_Level != kLevel) return;
  if (!level_content::is_round(c.game_object)) return;
  health -= kHit;
  // Exactly zero counts as broken.
  if (health > 0) return;

  // The guards tagged at this moment are kept, so EnableEnemies wakes the same ones later; a
  // second search then could find others.
  enemies.clear();
  for (engine::GameObject* g : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    enemies.emplace_back(g);
  level_ending::show(Spark, true);
  // With the collider off, later rounds cannot land here and start the cinematic again.
  if (auto* own = game_object().get<engine::Collider>()) own->set_enabled(false);
  DisableEnemies();
  if (engine::Text* text = msg.get()) text->game_object().set_active(false);
  if (Controller3DExample* hero = playerController.get()) hero->DisableControls();
  invoke("DisableControls", 1);
  start_routine(cinematic());
}

engine::Routine PrisonDoorOpenCinematics::cinematic() {
  co_await engine::wait_seconds(1);
  level_ending::show(cinematicCam, true);
  level_ending::show(playerCam, false);
  co_await engine::wait_seconds(1);
  play(siren);
  engine::GameObject* cam = cinematicCam.get();
  engine::GameObject* over = camTarget.get();
  // Controls come back through the chain this callback starts, so both the camera and camTarget
  // must be set. The callback goes to this object, not to the camera being moved.
  if (cam && over)
    engine::ITween::move_to(*cam, {{"position", over->transform().position()},
                                   {"time", kFlight},
                                   {"oncomplete", "CamZoomOut"},
                                   {"oncompletetarget", &game_object()}});
  co_await engine::end_of_frame();
  // Door i goes with prisoner i; each pair starts kDoorsApart after the one before, without
  // waiting for earlier doors to finish.
  for (std::size_t i = 0; i < door.size(); ++i) {
    if (engine::GameObject* leaf = door[i].get())
      if (auto* opener = leaf->get<DoorOpen>()) start_routine(opener->OpenDoor(kDoorAngle));
    play(doorOpenSfx);
    // A door with no prisoner listed for it opens all the same.
    if (i < prisoners.size())
      if (PrisonersEscapeFromPrison* p = prisoners[i].get()) start_routine(p->Escape());
    co_await engine::wait_seconds(kDoorsApart);
  }
  co_await engine::wait_seconds(1);
}

void PrisonDoorOpenCinematics::CamZoomOut() {
  engine::GameObject* cam = cinematicCam.get();
  engine::GameObject* back = mainTarget.get();
  if (cam && back) {
    engine::ITween::move_to(*cam, {{"position", back->transform().position()},
                                   {"time", kPullBack},
                                   {"oncomplete", "CameraReaceTargetDelay"},
                                   {"oncompletetarget", &game_object()}});
    // The angles jump at once while the position is still gliding.
    cam->transform().set_local_euler_angles(back->transform().local_euler_angles());
  }
  for (const auto& p : prisoners)
    if (PrisonersEscapeFromPrison* prisoner = p.get())
      start_routine(prisoner->MoveTowardMainTarget());
}

void PrisonDoorOpenCinematics::CameraReaceTargetDelay() {
  invoke("CameraReachTarget", kBackAfter);
}

void PrisonDoorOpenCinematics::CameraReachTarget() {
  level_ending::show(playerCam, true);
  level_ending::show(cinematicCam, false);
  if (Controller3DExample* hero = playerController.get()) hero->EnableControls();
  // The on-screen buttons follow the hero's own controls by half a second.
  invoke("EnableControls", 0.5f);
  EnableEnemies();
}

void PrisonDoorOpenCinematics::showControls(bool on) {
  // Addresses are listed so that no Ref is copied.
  for (const auto* control : {&playerJoyStick, &firingForstick, &punchBtn, &kickBtn})
    level_ending::show(*control, on);
}

void PrisonDoorOpenCinematics::DisableControls() {
  showControls(false);
}

void PrisonDoorOpenCinematics::EnableControls() {
  showControls(true);
}

void PrisonDoorOpenCinematics::DisableEnemies() {
  setAnimators(enemies, false);
}

void PrisonDoorOpenCinematics::EnableEnemies() {
  setAnimators(enemies, true);
  // runThreshold is overwritten, not restored: woken guards carry kAlertRange from here on.
  for (const auto& g : enemies)
    if (engine::GameObject* guard = g.get())
      if (auto* brain = guard->get<AIController>()) brain->runThreshold = kAlertRange;
}
