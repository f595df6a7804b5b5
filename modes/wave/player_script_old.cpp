/*
 * Showing the guns leads from updatePlayerDetails through showGuns to onShowGunComplete, which
 * refreshes the HUD and restarts the level timer. Hits and the shield are timed by routines that
 * are started and stopped by name, so those names must match the strings in register_methods.
 * isDead and isShieldEnabled decide whether setDamage has any effect.
 */
#include "modes/wave/player_script_old.h"

#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "level_flow/hud_script.h"
#include "modes/wave/lmc.h"
#include "modes/wave/timer.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->set_active(on);
}

}  // namespace

void PlayerScript_old::start() {
  self = game_object().get<engine::NavMeshAgent>();
  if (auto* s = completeSound.get()) s->stop();
  if (auto* r = radar.get()) r->set_enabled(true);
}

void PlayerScript_old::update() {
  // The sign flips each frame, so the steps cancel in pairs: from the initial -1 the first frame
  // moves +0.000001, the second -0.000001.
  offsetForShake = -offsetForShake;
  transform().translate({offsetForShake * 0.000001f, 0, 0});
}

void PlayerScript_old::directStart(engine::Vec3 position) {
  transform().set_position(position);
  if (auto* s = completeSound.get()) s->stop();
  show(HUDItems, true);
  show(GameItems, true);
  if (auto* r = radar.get()) r->set_enabled(true);
}

void PlayerScript_old::moveToNewPosition() {
  if (auto* s = completeSound.get()) s->stop();
  show(HUDItems, true);
  show(GameItems, true);
}

void PlayerScript_old::updatePlayerDetails() {
  showGuns();
}

void PlayerScript_old::showGuns() {
  show(guns, true);
  onShowGunComplete();
}

void PlayerScript_old::onShowGunComplete() {
  if (auto* hud = hudScript.get()) hud->updateHUD();
  show(HUDItems, true);
  show(GameItems, true);
  if (auto* t = timer.get()) t->startTime();
}

void PlayerScript_old::hideGuns() {
  show(HUDItems, false);
  show(guns, false);
}

void PlayerScript_old::setDamage(float) {
  if (isDead || isShieldEnabled) return;
  // A new hit restarts the flag's time rather than ending it early.
  stop_routine("hitEffectRoutine");
  isHitSpriteAnimating = true;
  start_routine("hitEffectRoutine");
}

engine::Routine PlayerScript_old::hitEffectRoutine() {
  co_await engine::wait_seconds(hitTweenTime);
  isHitSpriteAnimating = false;
}

void PlayerScript_old::CalculateEnemyDirection(engine::Transform*) {
  Constants::isGotHit = true;
}

void PlayerScript_old::enableShield() {
  // A call while the shield is up is ignored, so it neither extends the time nor starts a second
  // pair of routines.
  if (isShieldEnabled) return;
  isShieldEnabled = true;
  if (engine::GameObject* s = shield.get()) engine::Tweens::scale(*s, {1, 1, 1}, SHIELD_TWEEN_TIME);
  start_routine("spinShield");
  start_routine("disableShield");
}

engine::Routine PlayerScript_old::spinShield() {
  for (;;) {
    co_await engine::end_of_frame();
    // Frame time keeps the turn at 10 units a second at any frame rate. The loop has no exit of
    // its own; disableShield stops it.
    if (engine::GameObject* s = shield.get())
      s->transform().rotate({0, world().time().delta_time() * 10, 0});
    co_await Methods::_sync(*this);
  }
}

engine::Routine PlayerScript_old::disableShield() {
  co_await engine::wait_seconds(SHIELD_OFFSET_TIME + PreferenceManager::getInvisiabilityLevel());
  // Protection ends before the shrinking begins, so hits count again during the 2 s tween. A level
  // of 2 makes the wait above 5 + 2 = 7 s.
  isShieldEnabled = false;
  stop_routine("spinShield");
  if (engine::GameObject* s = shield.get()) {
    engine::Tweens::scale(*s, {0, 0, 0}, SHIELD_TWEEN_TIME).set_on_complete([] {
      OnShieldDisaled.raise();
    });
  } else {
    // Without a shield object there is no tween to wait for, so listeners are told at once.
    OnShieldDisaled.raise();
  }
}

void PlayerScript_old::gameoverFunctionality() {
  // Both flags are set before OnGameOver is raised, so its listeners already find the player dead.
  isDead = true;
  LMC::gameplayOver = true;
  // Without a level record there is no mission type to pose for.
  if (LMC::missionType() == LevelData::MissionType::StandAndDeliver) {
    show(guns, false);
    engine::Tweens::rotate(game_object(), {300, 308, 23}, DEATH_TWEEN_TIME);
  }
  OnGameOver.raise();
}

void PlayerScript_old::loadLoadingScene() {
  world().load_scene("LoadingScene");
}

int PlayerScript_old::AngleDir(engine::Vec3 forward, engine::Vec3 targetDirection,
                               engine::Vec3 up) {
  // Forward (0,0,1), target (1,0,0) and up (0,1,0) give d = 1, so the answer is 1; the opposite
  // side gives -1, a parallel target 0.
  float d = engine::dot(engine::cross(forward, targetDirection), up);
  return d > 0 ? 1 : d < 0 ? -1 : 0;
}

std::string PlayerScript_old::GetLast(const std::string& text, int n) {
  // "abcdef" with 2 gives "ef"; a negative n, or one not below the length, gives the whole text.
  if (n >= 0 && static_cast<std::size_t>(n) < text.size()) return text.substr(text.size() - n);
  return text;
}

std::string PlayerScript_old::GetIst(const std::string& text, int n) {
  if (n >= 0 && static_cast<std::size_t>(n) < text.size()) return text.substr(n);
  return text;
}

void PlayerScript_old::resetStatics() {
  OnShieldDisaled.clear();
  OnGameOver.clear();
}
