/*
 * Holds a character's health and plays out what follows a hit. Both damage entries pass through
 * applyDamage, which lowers health and the bar and refuses a body already down; the object's tag
 * then picks the hero, guard or civilian reaction. Death is reported through events, while sounds,
 * stars, the dropped gun and the release of the short locks come later through invoke, by method
 * name. Guards marked is_relive_enemy keep the parts that ReBirth needs to bring them back.
 */
#include "combat/health_controller.h"

#include <algorithm>

#include "combat/blood_splatter_tavrik.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "enemies/bats_spawning.h"
#include "enemies/cool_down_enemy_script.h"
#include "enemies/enemies_type.h"
#include "enemies/kill_bonus_manager.h"
#include "enemies/super_move_follow.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/mini_map.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/hud_script.h"
#include "level_flow/hud_script_old.h"
#include "player/attack_animation_event_reciever.h"
#include "player/controller_3d_example.h"

namespace {
constexpr float kVolume = 0.9f;
const char* const kPlayerTag = "Fireman";
const char* const kEnemyTag = "EnemyTank";
const char* const kCivilianTag = "Civilian";

// Accepts an unset reference, so optional parts need no check at the call.
void hide(const engine::Ref<engine::GameObject>& obj) {
  if (obj) obj->set_active(false);
}
void show(const engine::Ref<engine::GameObject>& obj) {
  if (obj) obj->set_active(true);
}
}  // namespace

// Calls by name, such as the invoke of "ControlHitCount", depend on these strings; a renamed
// method must keep its entry and its callers in step.
void HealthController::register_methods(engine::MethodTable<HealthController>& m) {
  m.add("isInFireDamage", &HealthController::isInFireDamage);
  m.add("ReBirth", &HealthController::ReBirth);
  m.add("ExplodeMesh", &HealthController::ExplodeMesh);
  m.add("PlayPlayerGetHitSound", &HealthController::PlayPlayerGetHitSound);
  m.add("superMoveEnemyCheck", &HealthController::superMoveEnemyCheck);
  m.add("playSwordClashSound", &HealthController::playSwordClashSound);
  m.add("playAttackSound", &HealthController::playAttackSound);
  m.add("playStrangledSound", &HealthController::playStrangledSound);
  m.add("playStabSound", &HealthController::playStabSound);
  m.add("playWalkSound", &HealthController::playWalkSound);
  m.add("stopWalkingSound", &HealthController::stopWalkingSound);
  m.add("DisableHit", &HealthController::DisableHit);
  m.add("ControlHitCount", &HealthController::ControlHitCount);
  m.add("DelayHitSound", &HealthController::DelayHitSound);
  m.add("disableCivilianLock", &HealthController::disableCivilianLock);
  m.add("ShowDeathStars", &HealthController::ShowDeathStars);
  m.add("ChangeClothes", &HealthController::ChangeClothes);
  m.add("Delay", &HealthController::Delay);
  m.add("PlayEnemyDeathSound", &HealthController::PlayEnemyDeathSound);
  m.add("StabSound", &HealthController::StabSound);
  m.add("displayCriticalShot", &HealthController::displayCriticalShot);
}

void HealthController::start() {
  HUD = world().find_with_tag("Hud");
  cashCollect = world().find_with_tag("cash");
  is_first_hit_flow = false;
  hit_count = 0;
  // The starting health becomes the full length of the bar, so health must be set before start
  // runs.
  totalHealth = health;
  // Drawn once, so a guard keeps the same attack sound afterwards.
  if (attackSound2 && world().random().range(0, 2) == 1) attackSound = attackSound2;
  enemiesType = game_object().get<EnemiesType>();
}

void HealthController::update() {
  // Each swing of the hero counts once per guard: the flag resets between swings.
  if (!Constants::is_attacking) is_first_hit_flow = false;
}

// --- the damage entries ---------------------------------------------------

void HealthController::getHitWithDamage(float damage, int DeathT, int sound) {
  // Tested before freezeMe: a guard that cannot be hurt still notices the hit, even when frozen.
  if (noEffect) {
    alarm();
    return;
  }
  if (freezeMe) return;
  // False means the body was already down, so its death steps are not run a second time.
  if (!applyDamage(damage, DeathT)) return;

  const auto& obj = game_object();
  if (obj.compare_tag(kPlayerTag)) {
    playerReaction(sound);
  } else if (obj.compare_tag(kEnemyTag)) {
    guardReaction();
  } else if (obj.compare_tag(kCivilianTag)) {
    civilianReaction(true);
  }
}

void HealthController::getHitWithDamageCivilians(float damage, int DeathT, int /*sound*/) {
  // The lock drops further hits for 1.5 seconds, so one attack touching a bystander several times
  // hurts him once. It is taken before the damage, so a hit on a dead body starts it too.
  if (noEffect || freezeMe || civilianLock) return;
  civilianLock = true;
  invoke("disableCivilianLock", 1.5f);
  if (!applyDamage(damage, DeathT)) return;
  if (game_object().compare_tag(kCivilianTag)) civilianReaction(false);
}

void HealthController::isInFireDamage() {
  // Burning uses the normal entry, so a death by fire gets the full set of death steps.
  getHitWithDamage(isInFire ? fireDamage : continuesDamage, 0, 1);
}

// Returns true when the character was alive before the hit, the killing hit included. Health never
// stays below 0 afterwards, so callers can test for death with health <= 0 or health == 0.
bool HealthController::applyDamage(float damage, int DeathT) {
  // The death type is kept even for a hit on a body that is already down.
  DeathType = DeathT;
  if (health <= 0) return false;

  health -= damage;
  if (health < 0) {
    // Only a hit that overshoots switches the body's colliders off; a hit that
    // lands exactly on 0 leaves them on.
    health = 0;
    hide(redHealthBar);
    for (auto* c : game_object().get_all<engine::Collider>()) c->set_enabled(false);
    for (auto* c : game_object().get_all_in_children<engine::BoxCollider>(true))
      c->set_enabled(false);
  }

  if (healthBar) {
    auto& t = healthBar->transform();
    // A character authored with no total health has no meaningful fraction.
    if (totalHealth > 0) {
      engine::Vec3 s = t.local_scale();
      // Only the x scale shows health: 30 left of 120 gives 0.25.
      t.set_local_scale({health / totalHealth, s.y, s.z});
    }
    if (health == 0) {
      t.set_local_scale(engine::Vec3::zero());
      hide(redHealthBar);
    }
  }
  return true;
}

// --- reactions --------------------------------------------------------------

void HealthController::alarm() {
  auto* ai = game_object().get<AIController>();
  if (!ai) return;
  if (enemiesType && enemiesType->isCivilian) return;
  ai->isAlert = true;
  ai->isNeedToChase = true;
  // An animal that flees from humans turns on them once it is hit.
  if (enemiesType && enemiesType->isHumanFearingAnimal) {
    ai->isattackedByHuman = true;
    ai->shouldattack = true;
    ai->isRunningAway = false;
  }
}

void HealthController::hitVoiceOnce() {
  // One voice per 0.3 seconds; DelayHitSound opens the lock again. The death steps call this too,
  // and the lock keeps a killing blow from doubling the voice.
  if (isHitSound) return;
  isHitSound = true;
  playSound(hitVoice, kVolume);
  invoke("DelayHitSound", 0.3f);
}

void HealthController::playerReaction(int sound) {
  auto* animator = game_object().get_in_children<engine::Animator>();
  if (health > 0) {
    // A value other than 1 swaps the hit sound for the shared scream, which is not restarted while
    // it plays. A killing hit ignores this choice.
    if (sound == 1) {
      playSound(hitSound, kVolume);
    } else if (auto* scream = world().find_with_tag("Scream")) {
      if (auto* src = scream->get<engine::AudioSource>(); src && !src->is_playing()) src->play();
    }
    if (animator) animator->set_bool("GotHits", true);
    // GotHits is a bool, not a trigger, so it has to be lowered again or the animator would go on
    // seeing a hit.
    invoke("DisableHit", 0.1f);
  } else {
    playSound(hitSound, kVolume);
    playSound(DeathSound, kVolume);
    if (auto* controller = game_object().get<Controller3DExample>()) {
      controller->DisableControls();
      controller->isDead = true;
    }
    if (animator) {
      animator->set_bool("Attacking", false);
      animator->set_apply_root_motion(true);
      animator->set_integer("State", 2);
    }
  }
  // Comes after both branches, so the HUD also hears of the hit that brings health to 0.
  if (HUD) {
    if (auto* hud = HUD->get<HudScript>()) hud->onPlayerHit(health, totalHealth);
  }
}

void HealthController::guardReaction() {
  // However fast the hits come, this guard reports at most one a second to Constants;
  // ControlHitCount reopens the lock.
  if (!HitCountLock) {
    HitCountLock = true;
    Constants::IsEnemyHit();
    invoke("ControlHitCount", 1.0f);
  }
  // Counts swings, not contacts: update clears the flag only once the hero stops attacking.
  // guardDeath reads the count to recognise a kill in one swing.
  if (Constants::is_attacking && !is_first_hit_flow) {
    is_first_hit_flow = true;
    ++hit_count;
  }
  if (auto* tutorial = world().find("Tutorial")) {
    if (auto* ts = tutorial->get<tutorialScripts>()) hide(ts->blackScreen);
  }

  auto* ai = game_object().get<AIController>();
  // A waiting guard answers its first hit in one of three ways: it rouses all guards, it joins the
  // fight itself, or it cries for help. Clearing WaitForAttack keeps an attacker from going
  // through this again on later hits.
  if (ai && ai->WaitForAttack) {
    if (ai->alertAll) {
      alertAllEnemies();
    } else if (auto* animator = game_object().get_in_children<engine::Animator>()) {
      if (ai->isAttackingEnemy) {
        ai->runThreshold = 100;
        ai->WaitForAttack = false;
        animator->set_trigger("GoToIdle");
      } else {
        animator->set_trigger("CryForHelp");
      }
    } else if (ai->isAttackingEnemy) {
      ai->runThreshold = 100;
      ai->WaitForAttack = false;
    }
  }
  alarm();

  if (auto* src = game_object().get<engine::AudioSource>()) src->play();
  playSound(hitSound, kVolume);

  // The first hit that leaves 10 or less starts the transformation in place of the usual hit
  // reaction: 12 health and 5 damage leave 7. The flag is cleared first, so it happens once.
  if (health <= 10 && isWazir && FirstTimeWazirTransformation) {
    FirstTimeWazirTransformation = false;
    if (auto* hubObj = world().find_with_tag("KillBonusManager")) {
      if (auto* hub = hubObj->get<KillBonusManager>())
        start_routine(hub->WazirTransformation(&game_object()));
    }
  } else if (health > 0) {
    onHit.raise(&game_object());
    hitVoiceOnce();
    start_routine(playHitAnimation());
  }
  // Tested apart from the branches above, so a killing blow reaches the death steps whichever of
  // them ran.
  if (health <= 0) guardDeath();
}

void HealthController::guardDeath() {
  auto& obj = game_object();
  if (auto* map = world().find_service<engine::MiniMap>()) map->remove_item(&obj);

  isEnemyDead = true;
  if (auto* sensor = obj.transform().find("Cool Down Sensor")) {
    if (auto* cool = sensor->game_object().get<CoolDownEnemyScript>()) cool->isDead = true;
  }
  // The heat meter counted this guard only if it was inside the sphere.
  if (isInCircle) Constants::EnemiesInRadius = std::max(0, Constants::EnemiesInRadius - 1);
  // Cleared so that the same guard cannot be taken off the meter twice.
  isInCircle = false;

  invoke("ShowDeathStars", 1.0f);
  if (enemiesType && enemiesType->isMummy) ExplodeMesh();
  if (isTextureChangingEnemy) {
    if (auto* hero = world().find_with_tag(kPlayerTag)) {
      if (auto* controller = hero->get<Controller3DExample>()) controller->ChangeClothDance();
    }
    invoke("ChangeClothes", 3.0f);
  }

  auto* ai = obj.get<AIController>();
  // The larger drop depends on enemyAlert, while alarm sets isAlert, so the killing hit does not
  // by itself cost the bonus.
  if (ai && !ai->enemyAlert) {
    // Integer rule: 25 with 10 % becomes 27.
    dropValue += static_cast<int>(dropIncPerc * static_cast<float>(dropValue)) / 100;
  }
  invoke("Delay", 2.0f);

  if (is_superMoveEnemy) {
    if (auto* follow = obj.get<superMoveFollow>()) follow->alive = false;
  }
  // Laying the body down destroys its navigation agent, which ReBirth would need to switch on
  // again; a guard that can return skips it.
  if (!is_relive_enemy) {
    layBodyDown();
    if (auto* receiver = obj.get_in_children<AttackAnimationEventReciever>())
      receiver->disableWeaponObject();
  }
  hitVoiceOnce();
  enemyDie = true;
  invoke("PlayEnemyDeathSound", 0.0f);
  if (!is_relive_enemy) {
    if (auto* sky = obj.transform().find("Sky001")) sky->game_object().set_active(false);
    if (auto* tc = obj.transform().find("tutorialCollider")) tc->game_object().set_active(false);
  }
  if (Constants::Selected_Level == Constants::gunTutorial) Constants::pickGun += 1;

  // The second argument tells listeners whether this guard may come back.
  onDeath.raise(&obj, is_relive_enemy);

  // Exactly one counted swing makes a critical kill. Two swings give 2, and a kill without a swing
  // gives 0, so neither qualifies.
  if (hit_count == 1) start_routine("displayCriticalShot");
  if (Constants::Selected_Level == Constants::fightTutorialLevel &&
      PreferenceManager::getFighttutorial() != 1)
    Constants::tutorialIncremental += 1;
}

void HealthController::civilianReaction(bool throughDamageEntry) {
  if (auto* src = game_object().get<engine::AudioSource>()) src->play();
  playSound(hitSound, kVolume);
  if (health > 0) {
    // Hits are announced only for the general entry; the civilians' own entry announces nothing
    // but a death.
    if (throughDamageEntry) onHit.raise(&game_object());
    hitVoiceOnce();
    start_routine(playHitAnimation());
    return;
  }
  if (!is_relive_enemy) layBodyDown();
  hitVoiceOnce();
  enemyDie = true;
  invoke("PlayEnemyDeathSound", 0.0f);
  if (throughDamageEntry) {
    onDeath.raise(&game_object(), is_relive_enemy);
  } else if (!isCallGiven) {
    // A revived bystander killed again does not report a second death.
    isCallGiven = true;
    onCivilianDeath.raise(&game_object(), is_relive_enemy);
  }
}

void HealthController::layBodyDown() {
  auto& obj = game_object();
  if (auto* agent = obj.get<engine::NavMeshAgent>()) {
    // The offset goes to 0 before the agent is destroyed, so the body is not left at the agent's
    // raised height. This cannot be undone, and both callers skip it for characters that can
    // revive.
    agent->base_offset = 0;
    world().destroy(agent);
  }
  if (BloodSplatter) {
    BloodSplatter->game_object().set_active(true);
    BloodSplatter->set_enabled(true);
  }
  if (auto* animator = obj.get_in_children<engine::Animator>())
    animator->set_apply_root_motion(true);
}

void HealthController::alertAllEnemies() {
  // The search covers every object with the guard tag, so the guard that was hit is handled here
  // as well.
  for (auto* guard : world().find_all_with_tag(kEnemyTag)) {
    auto* ai = guard->get<AIController>();
    if (!ai) continue;
    auto* animator = guard->get<engine::Animator>();
    if (ai->isAttackingEnemy) {
      ai->WaitForAttack = false;
      ai->runThreshold = 100;
      if (animator) animator->set_trigger("GoToIdle");
    } else if (animator) {
      animator->set_trigger("CryForHelp");
    }
  }
}

engine::Routine HealthController::playHitAnimation() {
  const bool bystander = game_object().compare_tag(kCivilianTag);
  // Held as a Ref because the guard's AI may be gone when the wait below ends.
  engine::Ref<AIController> ai = game_object().get<AIController>();
  if (!bystander && ai) ai->hudOverride = true;
  if (auto* animator = game_object().get<engine::Animator>()) {
    if (!bystander && enemiesType && enemiesType->MummyClothRemove)
      animator->set_integer("reactionNum", world().random().range(1, 3));
    animator->set_trigger("GotHit");
    animator->set_bool("Attacking", false);
  } else {
    world().log().error("HealthController: " + game_object().name() +
                        " has no animator to play its hit");
  }
  co_await engine::wait_seconds(1.12);
  // hudOverride stays set for the 1.12 seconds of the reaction; a bystander never had it set.
  if (!bystander && ai) ai->hudOverride = false;
}

engine::Routine HealthController::displayCriticalShot() {
  if (auto* shot = world().find_with_tag("CriticalShot")) {
    if (auto* src = shot->get<engine::AudioSource>()) src->play();
  }
  Constants::critical_shot_count += 1;
  HudScript_old* oldHud = HUD ? HUD->get<HudScript_old>() : nullptr;
  // The HUD and the cash copy are both kept as Refs, since either may be destroyed during the
  // two-second wait.
  engine::Ref<HudScript_old> oldHudRef = oldHud;
  if (oldHud) show(oldHud->CriticalShot);

  engine::Ref<engine::GameObject> copy;
  if (cashCollect) {
    copy = world().instantiate(*cashCollect, engine::Vec3{214, 5812, 0}, engine::Quat::identity());
    if (auto* text = copy->get<engine::TextMesh>()) text->text = "Silver 10";
    copy->set_active(true);
    engine::Tweens::move_local_y(*copy, 6000, 1.0f);
  }
  // The amount must match the "Silver 10" label written above.
  if (oldHud) oldHud->onCashPicked(10);

  co_await engine::wait_seconds(2);
  if (copy) world().destroy(copy.get());
  if (oldHudRef) hide(oldHudRef->CriticalShot);
}

// --- revival, break-up, disguise ----------------------------------------------

engine::Routine HealthController::ReBirth() {
  if (auto* animator = game_object().get<engine::Animator>()) {
    animator->set_integer("State", 0);
    animator->set_integer("DeathType", 0);
    animator->set_trigger("rebirth");
    animator->set_trigger("alive");
  }
  // The guard gets two seconds to stand up. Until then its health is still 0, so applyDamage
  // refuses hits, and its AI is switched on only afterwards.
  co_await engine::wait_seconds(2);

  auto& obj = game_object();
  for (auto* box : obj.get_all<engine::BoxCollider>()) box->set_enabled(true);
  if (auto* ai = obj.get<AIController>()) {
    ai->set_enabled(true);
    ai->isAlert = false;
    show(ai->lineofsight);
  }
  // The agent is still there only because the death steps spared it for guards that revive.
  if (auto* capsule = obj.get<engine::CapsuleCollider>()) capsule->set_enabled(true);
  if (auto* agent = obj.get<engine::NavMeshAgent>()) agent->set_enabled(true);
  // Revival always gives a full 100, whatever the character started with.
  health = 100;
  if (healthBar) healthBar->transform().set_local_scale(engine::Vec3::one());
}

void HealthController::ExplodeMesh() {
  game_object().broadcast_message("Explode");
  hide(objMesh);
  // A vampire also leaves bats and loses its clothes, since hiding the body mesh alone would leave
  // them standing.
  if (enemiesType && enemiesType->isVampire) {
    show(batsCloud);
    if (auto* bats = game_object().get<BatsSpawning>()) bats->spawnBats();
    // The shoes go as a pair: if either is unset, neither is hidden.
    if (objShoes && objShoes2) {
      hide(objShoes);
      hide(objShoes2);
    }
    hide(objCloth);
  }
}

void HealthController::ChangeClothes() {
  if (enemyRenderer && EnemyMaterial) {
    enemyRenderer->set_shared_material(EnemyMaterial);
    // The texture is set on the shared material itself, so other renderers using that material
    // change with it.
    EnemyMaterial->set_main_texture(CivilianTexture);
  }
  if (playerMaterial) playerMaterial->set_main_texture(PlayerTargetedTexture);
  if (HolyEffect) {
    if (auto* hero = world().find_with_tag(kPlayerTag)) {
      world().instantiate(*HolyEffect, hero->transform().position() + engine::Vec3{0, 0.5f, 0},
                          engine::Quat::identity());
    }
  }
}

void HealthController::superMoveEnemyCheck() {
  if (!is_superMoveEnemy) return;
  const int level = Constants::Selected_Level;
  const bool superDone =
      level == Constants::superMoveTutorial && PreferenceManager::getSuperMovetutorial() == 1;
  const bool magicPending =
      level == Constants::MagicMoveTutoral && PreferenceManager::getMagicMovetutorial() != 1;
  // The enemy is removed in two cases: its super move lesson is already done, or the magic lesson
  // of this level is not done yet.
  if (superDone || magicPending) {
    game_object().set_active(false);
    return;
  }
  // An enemy that stays is set up for the lesson: no sight marker, and no agent to walk it away.
  if (auto* sprite = transform().find("sightviewSprite")) sprite->game_object().set_active(false);
  if (auto* agent = game_object().get<engine::NavMeshAgent>()) agent->set_enabled(false);
  if (auto* ai = game_object().get<AIController>()) ai->is_tutorial = true;
}

// --- sounds -------------------------------------------------------------------

void HealthController::playSound(const engine::ClipRef& clip, float volume) {
  auto* src = game_object().get<engine::AudioSource>();
  // A missing source or clip is passed over in silence, so callers hand in optional clips
  // unchecked.
  if (!src || !clip) return;
  // The volume is set on the source itself, so it also applies to whatever else that source plays.
  src->volume = volume;
  src->play_one_shot(clip);
}

void HealthController::PlayPlayerGetHitSound() {
  if (playerGetHit) playerGetHit->play();
}

void HealthController::playSwordClashSound() {
  // Only every few clashes make a sound, so a long sword fight is not a wall of noise.
  if (Constants::randum_number_sword > 0) Constants::randum_number_sword -= 1;
  // The counter lives in Constants, so all fighters share it: at 3, the third clash from now
  // sounds. It is redrawn even without a clip, or it would stay at 0.
  if (Constants::randum_number_sword == 0) {
    if (sword_clash) playSound(sword_clash, kVolume);
    Constants::randum_number_sword = world().random().range(5, 35);
  }
}

void HealthController::playAttackSound() {
  playSound(attackSound, kVolume);
}
void HealthController::playStrangledSound() {
  playSound(strangleSound, kVolume);
}
void HealthController::playStabSound() {
  invoke("StabSound", 0.1f);
}
void HealthController::StabSound() {
  playSound(stabSound, kVolume);
}

void HealthController::PlayEnemyDeathSound() {
  // Cuts off what the source is playing, such as the sound the same blow started, so the death
  // sound stands out.
  if (auto* src = game_object().get<engine::AudioSource>()) src->stop();
  playSound(DeathSound, kVolume);
}

// --- timed locks and delayed steps ------------------------------------------------

void HealthController::DisableHit() {
  // Searches the children as playerReaction does, so it lowers the flag on the same animator.
  if (auto* animator = game_object().get_in_children<engine::Animator>())
    animator->set_bool("GotHits", false);
}
void HealthController::ControlHitCount() {
  HitCountLock = false;
}
void HealthController::DelayHitSound() {
  isHitSound = false;
}
void HealthController::disableCivilianLock() {
  civilianLock = false;
}
void HealthController::ShowDeathStars() {
  show(deathStars);
}

void HealthController::Delay() {
  // The guard's gun falls free as a pick-up.
  if (!gun) return;
  // Once detached, the gun no longer moves or disappears with the guard's object.
  gun->transform().set_parent(nullptr);
  if (auto* box = gun->get<engine::BoxCollider>()) box->set_enabled(true);
}
