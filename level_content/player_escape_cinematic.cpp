/*
 * Raises the alarm and alters the guards when this figure enters a CCTV light. Every such contact
 * plays `alarmSound`; the routine adds `alarm2` and holds `isAlarmSoundPlaying` up, which keeps it
 * from being started again meanwhile. The guards are then found by tag and given a new run
 * threshold and weapon damage.
 */
#include "level_content/player_escape_cinematic.h"

#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "player/attack_animation_event_reciever.h"

namespace {

constexpr float kAlarmSeconds = 7;
constexpr float kGuardDistance = 50;
constexpr float kGuardDamage = 20;

}  // namespace

void PlayerEscapeCinematic::start() {
  // Nothing in this class clears the flag again.
  Constants::IsFromCinematics = true;
}

void PlayerEscapeCinematic::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag("CCTVLight")) return;
  auto* source = game_object().get<engine::AudioSource>();
  if (source && alarmSound) source->play_one_shot(alarmSound);
  if (!isAlarmSoundPlaying) start_routine(playSoundForAlarm());
  // The guards turn on him from afar and hit harder, but do not give chase.
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    // Threshold and damage are set separately, so a guard lacking one part still gets the other.
    if (auto* brain = guard->get<AIController>()) brain->runThreshold = kGuardDistance;
    if (auto* fighter = guard->get_in_children<AttackAnimationEventReciever>(true))
      if (WeaponCollisionCheck* weapon = fighter->weapon.get()) weapon->hitDamage = kGuardDamage;
  }
}

engine::Routine PlayerEscapeCinematic::playSoundForAlarm() {
  if (alarmSound) {
    if (auto* source = game_object().get<engine::AudioSource>(); source && alarm2)
      source->play_one_shot(alarm2);
    isAlarmSoundPlaying = true;
  }
  // The flag falls after 7 s whatever the clip's length.
  co_await engine::wait_seconds(kAlarmSeconds);
  isAlarmSoundPlaying = false;
}
