/*
 * Turns button presses into animator parameters and melee hit windows, and animation events into
 * the closing of those windows. A punch sets its flag, the Attacking and AttackType parameters and
 * an open hit box; its End event clears all three. Starting a punch also blocks
 * Constants::AttackEnabled, which comes back through changeAttackState or, failing that, a timer.
 * weapon, punch2Weapon and LegWeapon each have their own pair of start and end events. Methods are
 * reached by the names given in register_methods.
 */
#include "player/attack_animation_event_reciever.h"

#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/character_ability.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/controller_3d_example.h"
#include "player/punch.h"

namespace {
// Counted from the latest punch or weapon start, since each one restarts the timer.
constexpr float kAttackReenableSeconds = 3;
constexpr int kPunchAbilityIndex = 2;  // third in the kit's ability list
}  // namespace

void AttackAnimationEventReciever::start() {
  start_routine(startRoutine());
}

engine::Routine AttackAnimationEventReciever::startRoutine() {
  co_await engine::wait_seconds(0.1);
  if (!PlayerAnim || !PlayerAgent) {
    PlayerAnim = game_object().get<engine::Animator>();
    PlayerAgent = game_object().get<engine::NavMeshAgent>();
  }
  if (weapon) weapon->SetIsPlayer(isPlayer);
  if (LegWeapon) LegWeapon->SetIsPlayer(isPlayer);
  disable_fire_exting_E();
}

// --- buttons ------------------------------------------------------------------

void AttackAnimationEventReciever::startPunching() {
  if (punch1 && punch2) return;
  // A punch is chosen only when none is flagged; while one is, another press starts that same
  // punch again. From batLevel on the choice is fixed to the second punch, and below it a random
  // draw decides.
  if (!punch1 && !punch2) {
    if (Constants::Selected_Level >= Constants::batLevel) {
      punch2 = true;
      punch1 = false;
      // In the firing state the press is dropped, and both flags are cleared so that the next
      // press chooses afresh.
      if (Constants::isInfiringState) {
        punch1 = punch2 = false;
        return;
      }
    } else if (world().random().range(0, 2) == 1) {
      punch1 = true;
    } else {
      punch2 = true;
    }
  }
  auto* controller = game_object().get<Controller3DExample>();
  if (punch1) {
    if (controller) controller->disableTorchModule();
    if (PlayerAnim) {
      PlayerAnim->set_bool("Attacking", true);
      PlayerAnim->set_integer("AttackType", 40);
    }
    // Opens the hit box straight from the button press, without waiting for an animation event.
    OnPunch2AttackStart();
    return;
  }
  // The second punch swings whatever is in the punch slot.
  if (controller) controller->disableTorchModule();
  const auto punchSlot = static_cast<std::size_t>(playerComponents::punch);
  // The bat must be in the slot before enableComponent runs, so that it is the item shown and the
  // one searched for a hit box below.
  if (Constants::Selected_Level >= Constants::batLevel && playerHandComponents.size() > punchSlot)
    playerHandComponents[punchSlot] = bat;
  enableComponent(static_cast<int>(playerComponents::punch));
  // weapon now follows the item in the punch slot. If that item has no hit box, weapon becomes
  // null and OnWeaponAttackStart opens nothing.
  if (playerHandComponents.size() > punchSlot && playerHandComponents[punchSlot])
    weapon = playerHandComponents[punchSlot]->get_in_children<WeaponCollisionCheck>(true);
  if (PlayerAnim) {
    PlayerAnim->set_bool("Attacking", true);
    PlayerAnim->set_integer("AttackType", 1);
  }
  OnWeaponAttackStart();
}

void AttackAnimationEventReciever::startKicking() {
  // SneakMode 0 picks attack type 4 and any other value 150; without an animator only the hit
  // window is opened.
  float sneaking = PlayerAnim ? PlayerAnim->get_float("SneakMode") : 0;
  if (PlayerAnim) {
    PlayerAnim->set_bool("Attacking", true);
    PlayerAnim->set_integer("AttackType", sneaking == 0 ? 4 : 150);
  }
  OnKickAttackStart();
}

void AttackAnimationEventReciever::enableComponent(int index) {
  // An index that matches no slot, such as -1, hides every item.
  for (std::size_t i = 0; i < playerHandComponents.size(); ++i)
    if (playerHandComponents[i]) playerHandComponents[i]->set_active(static_cast<int>(i) == index);
}

void AttackAnimationEventReciever::disableWeaponObject() {
  if (!weapon) return;
  // Cleared ahead of the destroy request, so the box is already disarmed should the object linger.
  // The whole object that carries the box is destroyed, not just the component.
  weapon->canHit = false;
  world().destroy(&weapon->game_object());
}

// --- hit windows ------------------------------------------------------------------

void AttackAnimationEventReciever::openWindow(WeaponCollisionCheck& box) {
  box.enableCollider();
  box.canHit = true;
  // Only fighters other than the hero mark the box as an enemy attack; closeWindow takes the mark
  // back under the same condition.
  if (!isPlayer) box.setEnemyAttack(true);
}

void AttackAnimationEventReciever::closeWindow(WeaponCollisionCheck& box) {
  box.disableCollider();
  box.canHit = false;
  if (!isPlayer) box.setEnemyAttack(false);
}

void AttackAnimationEventReciever::restartAttackTimer() {
  Constants::AttackEnabled = false;
  // The old timer has to go first, or it would release the attack too early: starts at 0 s and 2 s
  // give it back at 5 s, not at 3 s.
  stop_routine(attackTimer_);
  attackTimer_ = start_routine(EnableAttackOnException());
}

engine::Routine AttackAnimationEventReciever::EnableAttackOnException() {
  co_await engine::wait_seconds(kAttackReenableSeconds);
  Constants::AttackEnabled = true;
}

void AttackAnimationEventReciever::OnPunch2AttackStart() {
  // Comes before the null check, so the attack is blocked for a while even when there is no hit
  // box to open.
  restartAttackTimer();
  if (!punch2Weapon) return;
  openWindow(*punch2Weapon);
  if (isPlayer) {
    Constants::isAttackStart = true;
    if (swingSound && PreferenceManager::getWeaponEquipped() == 1) swingSound->play();
  }
}

void AttackAnimationEventReciever::OnWeaponAttackStart() {
  restartAttackTimer();
  if (!weapon) return;
  openWindow(*weapon);
  // The second blade is armed only while its object is active, but OnWeaponAttackEnd closes it
  // regardless, so a blade hidden in mid-swing does not stay armed.
  if (sword2 && sword2->game_object().active_in_hierarchy()) openWindow(*sword2);
  if (isPlayer) Constants::isAttackStart = true;
}

void AttackAnimationEventReciever::OnPunch2AttackEnd() {
  if (!punch2Weapon) return;
  closeWindow(*punch2Weapon);
  if (isPlayer) Constants::isAttackStart = false;
}

void AttackAnimationEventReciever::OnWeaponAttackEnd() {
  if (!weapon) return;
  closeWindow(*weapon);
  if (sword2) closeWindow(*sword2);
  if (isPlayer) Constants::isAttackStart = false;
}

void AttackAnimationEventReciever::OnKickAttackStart() {
  if (!LegWeapon) return;
  // Opens the box as openWindow does. Unlike the punches, a kick neither restarts the attack timer
  // nor sets isAttackStart.
  LegWeapon->enableCollider();
  LegWeapon->canHit = true;
  if (!isPlayer) LegWeapon->setEnemyAttack(true);
}

void AttackAnimationEventReciever::OnKickAttackEnd() {
  if (!LegWeapon) return;
  closeWindow(*LegWeapon);
}

void AttackAnimationEventReciever::endAttackParams() {
  if (!PlayerAnim) return;
  PlayerAnim->set_bool("Attacking", false);
  PlayerAnim->set_integer("AttackType", 0);
}

void AttackAnimationEventReciever::EndPunching2() {
  // Ends the first punch, whose box is punch2Weapon, while EndPunching ends the second. Until the
  // matching event clears its flag, the punch button keeps repeating that punch.
  punch1 = false;
  endAttackParams();
  OnPunch2AttackEnd();
}

void AttackAnimationEventReciever::EndPunching() {
  punch2 = false;
  endAttackParams();
  OnWeaponAttackEnd();
}

void AttackAnimationEventReciever::endKickingE() {
  endAttackParams();
  OnKickAttackEnd();
}

void AttackAnimationEventReciever::endState() {
  // Leaves AttackType, the punch flags and the hit windows as they are; the other end events reset
  // those.
  if (PlayerAnim) PlayerAnim->set_bool("Attacking", false);
}

void AttackAnimationEventReciever::OnDownDefenseStart() {
  if (!weapon) return;
  // The weapon cannot hit during the down defence; OnDownDefenseEnd arms it again.
  weapon->disableCollider();
  weapon->canHit = false;
  weapon->SetIsDownAnim(true);
}

void AttackAnimationEventReciever::OnDownDefenseEnd() {
  if (!weapon) return;
  weapon->enableCollider();
  weapon->canHit = true;
  weapon->SetIsDownAnim(false);
}

void AttackAnimationEventReciever::attackAnimationStart() {
  Constants::is_attacking = true;
}

void AttackAnimationEventReciever::changeAttackState() {
  Constants::is_attacking = false;
  // Gives the attack back before the timer does. The timer keeps running and merely sets the same
  // flag again.
  Constants::AttackEnabled = true;
}

void AttackAnimationEventReciever::punch_final() {
  auto* kit = game_object().get<engine::CharacterKit>();
  if (!kit) return;
  // The cast gives null when the ability at that index is not a Punch, so reordering the kit's
  // list makes this do nothing.
  if (auto* ability = dynamic_cast<Punch*>(kit->ability_at(kPunchAbilityIndex)))
    kit->try_start_ability(ability);
}

// --- extinguisher --------------------------------------------------------------------

void AttackAnimationEventReciever::disable_fire_exting_E() {
  // Only the object with exactly this name goes on, so renaming the hero's object would leave the
  // extinguisher showing.
  if (game_object().name() != "player_character") return;
  if (fire_clear_sound) fire_clear_sound->stop();
  restExtinguisher();
  const auto slot = static_cast<std::size_t>(playerComponents::fire_extinguisher);
  // The routine takes its Ref by value, so it still has the item after the wait even if the slot
  // has been changed.
  if (playerHandComponents.size() > slot && playerHandComponents[slot])
    start_routine(TurnOffFireExtinguisher(playerHandComponents[slot]));
}

engine::Routine AttackAnimationEventReciever::TurnOffFireExtinguisher(
    engine::Ref<engine::GameObject> item) {
  co_await engine::wait_seconds(0.6);
  // Checked after the wait, as the item may be gone by then.
  if (item) item->set_active(false);
}

// Callers use these strings, so renaming one breaks any animation event that names it, even though
// the code still compiles. The last two calls add the climbing and action methods to the same
// table.
void AttackAnimationEventReciever::register_methods(
    engine::MethodTable<AttackAnimationEventReciever>& m) {
  m.add("startPunching", &AttackAnimationEventReciever::startPunching);
  m.add("startKicking", &AttackAnimationEventReciever::startKicking);
  m.add("enableComponent", &AttackAnimationEventReciever::enableComponent);
  m.add("disableWeaponObject", &AttackAnimationEventReciever::disableWeaponObject);
  m.add("OnPunch2AttackStart", &AttackAnimationEventReciever::OnPunch2AttackStart);
  m.add("OnPunch2AttackEnd", &AttackAnimationEventReciever::OnPunch2AttackEnd);
  m.add("OnWeaponAttackStart", &AttackAnimationEventReciever::OnWeaponAttackStart);
  m.add("OnWeaponAttackEnd", &AttackAnimationEventReciever::OnWeaponAttackEnd);
  m.add("OnKickAttackStart", &AttackAnimationEventReciever::OnKickAttackStart);
  m.add("OnKickAttackEnd", &AttackAnimationEventReciever::OnKickAttackEnd);
  m.add("EndPunching2", &AttackAnimationEventReciever::EndPunching2);
  m.add("EndPunching", &AttackAnimationEventReciever::EndPunching);
  m.add("endKickingE", &AttackAnimationEventReciever::endKickingE);
  m.add("endState", &AttackAnimationEventReciever::endState);
  m.add("OnDownDefenseStart", &AttackAnimationEventReciever::OnDownDefenseStart);
  m.add("OnDownDefenseEnd", &AttackAnimationEventReciever::OnDownDefenseEnd);
  m.add("attackAnimationStart", &AttackAnimationEventReciever::attackAnimationStart);
  m.add("changeAttackState", &AttackAnimationEventReciever::changeAttackState);
  m.add("punch_final", &AttackAnimationEventReciever::punch_final);
  m.add("EnableMyControlls", &AttackAnimationEventReciever::EnableMyControlls);
  m.add("PlayerIdleAnim", &AttackAnimationEventReciever::PlayerIdleAnim);
  m.add("disable_fire_exting_E", &AttackAnimationEventReciever::disable_fire_exting_E);
  registerClimbMethods(m);
  registerActionMethods(m);
}
