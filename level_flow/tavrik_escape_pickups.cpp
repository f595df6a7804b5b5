// The hero's touches of items, hazards, alarms, the guided locked door and
// camera turns, and the trigger-exit handler; the rest of TavrikEscape is in
// tavrik_escape.cpp.
#include <string>

#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/stop_player_to_open_door.h"
#include "level_flow/tavrik_escape.h"
#include "player/controller_3d_example.h"
#include "player/enable_camera_rotate_trigger.h"
#include "player/rotate_cam.h"

namespace {

// Shared by the laser and the electric fences.
constexpr float kFenceDamage = 110;
// How long isAlarmSoundPlaying keeps another touch from starting the siren again.
constexpr float kAlarmSeconds = 7;

// An unset or vanished reference is skipped, so optional scene objects need no check at the call.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

void disable_collider(engine::GameObject& object) {
  if (auto* collider = object.get<engine::Collider>()) collider->set_enabled(false);
}

// Every guard on alert: out to `distance` and chasing.
void alert_guards(engine::World& world, float distance) {
  // Overwrites each brain's own threshold, and nothing here restores it afterwards.
  for (AIController* brain : world.find_objects_of_type<AIController>(true)) {
    brain->runThreshold = distance;
    brain->isNeedToChase = true;
  }
}

}  // namespace

void TavrikEscape::registerPickupMethods(engine::MethodTable<TavrikEscape>& m) {
  m.add("DelayPickUp", &TavrikEscape::DelayPickUp);
}

// The second half of on_trigger_enter: it compares the touched object's tag with each known one
// and runs the matching action. A tag missing from this list and from on_trigger_enter has no
// effect on the hero.
void TavrikEscape::pickupHazardAlarmBlocks(engine::GameObject& other) {
  if (other.compare_tag("cameraRotateTrigger")) cameraRotateTrigger(other);
  if (other.compare_tag("magicStaff")) magicStaff(other);
  if (other.compare_tag("LockedDoor")) lockedDoor(other);
  if (other.compare_tag("gift")) collectEffect(other);
  if (other.compare_tag("Key")) keyPickup(other);
  if (other.compare_tag(Constants::MORLUN_TAG_Bat_Prop)) batPickup(other);
  if (other.compare_tag("TelePortThing")) {
    collectEffect(other);
    start_routine(teleport());
  }
  if (other.compare_tag("CCTVLight")) cctvLight();
  if (other.compare_tag("LaserFence")) laserFence(other);
  if (other.compare_tag("ElectricFence")) heroTakes(kFenceDamage);
  if (other.compare_tag("LaserCard")) {
    collectEffect(other);
    // laserFence reads this flag to decide between switching a laser off and hurting the hero.
    Constants::CardEquiped = true;
  }
  if (other.compare_tag("luggage")) luggage(other);
}

// --- camera turns and the magic staff -------------------------------------------------

void TavrikEscape::cameraRotateTrigger(engine::GameObject& other) {
  if (RotateCam* turner = rotateCamera.get())
    if (auto* marker = other.get<EnableCameraRotateTrigger>())
      turner->StartCameraRotate(marker->angle);
  disable_collider(other);  // the turn happens once
}

void TavrikEscape::magicStaff(engine::GameObject& staff) {
  // Switched off first so that the staff cannot be touched a second time.
  disable_collider(staff);
  if (engine::Animator* animator = heroAnimator()) animator->set_bool("pickgun", true);
  // The pickgun flag stays true for 0.4 seconds, then DelayPickUp clears it so the animation is
  // not held on.
  invoke("DelayPickUp", 0.4f);
  Constants::isMagicStaffEquiped = true;
  // Copied before the staff is destroyed, because the effect is placed there afterwards.
  const engine::Vec3 at = staff.transform().position();
  world().destroy(&staff);
  if (engine::GameObject* effect = HolyEffect.get())
    world().instantiate(*effect, at + engine::Vec3{0, 0.5f, 0}, engine::Quat::identity());
}

void TavrikEscape::DelayPickUp() {
  if (engine::Animator* animator = heroAnimator()) animator->set_bool("pickgun", false);
}

// --- the guided locked door -------------------------------------------------------------

void TavrikEscape::lockedDoor(engine::GameObject& door) {
  const int level = Constants::Selected_Level;
  // The guided door exists for these two levels; elsewhere the touch changes nothing.
  if (level != 4 && level != 18) return;
  // The lock makes the first touch count as one tutorial step. keyPickup releases it and adds the
  // next step, so the door has to be touched before the key for both to count.
  if (level == Constants::KeyTutorialLevel && !Constants::keyTutorialLock) {
    Constants::keyTutorialLock = true;
    Constants::tutorialIncremental += 1;
  }
  engine::Vec3 toDoor = door.transform().position() - transform().position();
  // Height is dropped so the hero turns without tilting. The length test below skips the turn when
  // he stands practically on the door's centre, within about 0.0001 units, where there is no
  // direction to face.
  toDoor.y = 0;
  if (toDoor.sqr_length() > 1e-8f) transform().set_forward(toDoor);
  start_routine(doorCameraTurn());
  door.set_tag("Untagged");  // handled once
  Controller3DExample* hero = controller();
  if (hero) hero->DisableControls();
  show(keyButton, true);
  if (hero) hero->DoorToUnlock = &door;
}

// Eases the camera pivot's yaw towards 180 degrees, one step at the end of each frame. lerpCoBool
// is the stop signal: it is cleared when the yaw is close enough or by on_trigger_exit, and the
// routine sets it back to true as it leaves, ready for the next turn.
engine::Routine TavrikEscape::doorCameraTurn() {
  if (!lockBool) co_return;
  engine::Ref<engine::GameObject> pivot = world().find_with_tag(Constants::TAGS::CameraPivot);
  while (true) {
    co_await engine::end_of_frame();
    if (!lerpCoBool) {
      lerpCoBool = true;
      co_return;
    }
    engine::GameObject* p = pivot.get();
    // The wait at the top of the loop comes first, so a missing pivot costs one check a frame and
    // does not spin.
    if (!p) continue;
    engine::Vec3 euler = p->transform().euler_angles();
    // Each step covers a share of the remaining angle equal to the frame time: from 90 degrees
    // with a frame of 0.02 seconds, it moves 1.8 degrees to 91.8.
    euler.y = engine::mathf::lerp_angle(euler.y, 180, world().time().delta_time());
    p->transform().set_euler_angles(euler);
    const float yaw = p->transform().euler_angles().y;
    // Steps shrink as the target nears, so exact equality might not be reached; within one degree
    // of 180 counts as arrived.
    if (yaw >= 179 && yaw <= 181) lerpCoBool = false;
  }
}

// --- items ---------------------------------------------------------------------------------

void TavrikEscape::keyPickup(engine::GameObject& key) {
  if (Constants::Selected_Level == 4) StopPlayerToOpenDoor::isPlayerHasKey = true;
  // True only after the guided door has been touched, so a key found earlier opens the lock state
  // but adds no tutorial step.
  if (Constants::keyTutorialLock) {
    Constants::isKeyEquipped = true;
    Constants::keyTutorialLock = false;
    Constants::tutorialIncremental += 1;
  }
  collectEffect(key);
  show(keyAlertText, false);
  show(KeyButton, true);
  Constants::KeyEquipped = true;
}

void TavrikEscape::batPickup(engine::GameObject& bat) {
  collectEffect(bat);
  // The bat takes over from the knife: the controller changes weapon, and the bat button replaces
  // the attack button.
  if (Controller3DExample* hero = controller()) hero->UpdateWeapon(1);
  show(knife, false);
  show(BatButton, true);
  show(AttackButton, false);
}

// The drink animation gets two seconds before the fade, and the hero is moved once the fade object
// is on.
engine::Routine TavrikEscape::teleport() {
  if (engine::Animator* animator = heroAnimator()) animator->set_trigger("Drink");
  co_await engine::wait_seconds(2);
  show(FadeIn, true);
  auto* agent = game_object().get<engine::NavMeshAgent>();
  // Off before the position is set directly, so that the agent is not steering the hero during the
  // jump.
  if (agent) agent->set_enabled(false);
  if (engine::GameObject* destination = finalcheckpointposition.get())
    transform().set_position(destination->transform().position());
  co_await engine::wait_seconds(3);
  // Switched on again, the agent takes the hero where he now stands.
  if (auto* a = game_object().get<engine::NavMeshAgent>()) a->set_enabled(true);
}

void TavrikEscape::luggage(engine::GameObject& bag) {
  if (engine::GameObject* arrow = guidingArrowObj.get()) {
    engine::Vec3 p = arrow->transform().local_position();
    p.y = 4.18f;
    arrow->transform().set_local_position(p);
  }
  show(firingJoystick, false);
  if (engine::GameObject* effect = HolyEffect.get())
    world().instantiate(*effect, bag.transform().position() + engine::Vec3{0, 2, 0},
                        engine::Quat::identity());
  // The parent must be read before the bag is destroyed; its owner is needed below for the
  // reaction and the calls for help.
  engine::Transform* parentTransform = bag.transform().parent();
  world().destroy(&bag);
  if (engine::Animator* animator = heroAnimator()) animator->set_trigger("luggageOnHead");
  show(playerLuggage, true);
  if (parentTransform) {
    engine::GameObject& owner = parentTransform->game_object();
    if (auto* animator = owner.get<engine::Animator>()) animator->set_trigger("luggageIsGone");
    if (auto* source = owner.get<engine::AudioSource>())
      start_routine(helpCall(engine::Ref<engine::AudioSource>(source)));
  }
  // Stealing the bag rouses the guards with a threshold of 100, twice what the camera light sets.
  alert_guards(world(), 100);
}

// Plays the owner's sound for two seconds and rests for two, over and over. The reference is
// tested again after each wait because the owner may be gone by then, and that is what ends the
// loop.
engine::Routine TavrikEscape::helpCall(engine::Ref<engine::AudioSource> source) {
  while (source) {
    source->play();
    co_await engine::wait_seconds(2);
    if (!source) co_return;
    source->stop();
    co_await engine::wait_seconds(2);
  }
}

// --- hazards and alarms -----------------------------------------------------------------------

void TavrikEscape::heroTakes(float damage) {
  if (auto* health = game_object().get<HealthController>()) health->getHitWithDamage(damage, 0, 1);
}

void TavrikEscape::cctvLight() {
  // Only the sirens depend on the flag; the guards below are alerted on every touch, so ones that
  // appeared since the last touch are included.
  if (!isAlarmSoundPlaying) {
    if (engine::AudioSource* siren = alarm_sound2.get()) siren->play();
    start_routine(playSoundForAlarm());
  }
  // Seen by the camera: every guard hunts the hero for the rest of the level.
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    if (auto* brain = guard->get<AIController>()) {
      brain->runThreshold = 50;
      brain->isNeedToChase = true;
    }
    for (WeaponCollisionCheck* weapon : guard->get_all_in_children<WeaponCollisionCheck>(true))
      if (!weapon->isPlayer) weapon->hitDamage = 5;
  }
}

engine::Routine TavrikEscape::playSoundForAlarm() {
  if (engine::AudioSource* siren = alarm_sound.get()) {
    siren->play();
    isAlarmSoundPlaying = true;
  }
  // The flag is timed from the siren's start, and the routine itself does not stop the siren.
  co_await engine::wait_seconds(kAlarmSeconds);
  isAlarmSoundPlaying = false;
}

void TavrikEscape::laserFence(engine::GameObject& laser) {
  // Recorded before the card is checked, and moved from 0 to 1 once, so later touches leave it
  // alone.
  if (Constants::Selected_Level == Constants::MustDieLevel &&
      Constants::playerDieFromLaserFirstTimeTutorial == 0)
    Constants::playerDieFromLaserFirstTimeTutorial = 1;
  if (Constants::CardEquiped) {
    // The card switches this laser off; it does no harm.
    if (auto* blink = laser.get<DoneLaserBlinking>()) blink->set_enabled(false);
    // Parts are looked up one by one, so a laser without a light still loses its beam.
    if (auto* beam = laser.get<engine::MeshRenderer>()) beam->set_enabled(false);
    if (auto* glow = laser.get<engine::Light>()) glow->set_enabled(false);
    return;
  }
  heroTakes(kFenceDamage);
  if (alarmSound2)
    if (auto* source = game_object().get<engine::AudioSource>()) source->play_one_shot(alarmSound2);
  // The flag is shared with cctvLight, so a laser touched while the camera's siren is sounding
  // adds its own short sound but not a second siren.
  if (!isAlarmSoundPlaying) start_routine(playSoundForAlarm());
}

// --- trigger exit -------------------------------------------------------------------------------

void TavrikEscape::on_trigger_exit(engine::Collider& other) {
  engine::GameObject& object = other.game_object();
  if (object.compare_tag("Tile")) {
    // Cleared on leaving the tile, together with the parent link, so the tile's later movement no
    // longer carries the hero along.
    Constants::StandingOnTiles = false;
    transform().set_parent(nullptr);  // he rode on a moving tile
  }
  if (object.compare_tag("LockedDoor") && Constants::Selected_Level == 4) {
    lerpCoBool = false;
    if (Controller3DExample* hero = controller()) hero->DoorToUnlock = nullptr;
  }
  // The robbery button is withdrawn as soon as the hero steps away from the cash.
  if (object.compare_tag("robCash")) show(robberyButton, false);
}
