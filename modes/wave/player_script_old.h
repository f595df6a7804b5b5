// The wave-mode gunner on the object tagged "Player". He has no health of his
// own: a hit only raises a short hit flag (not while his shield is up, not
// after the game over). He shows and hides his guns and HUD items, puts up a
// spinning shield for a few seconds, and on the game over freezes every unit
// and aircraft gun and, in a StandAndDeliver level, falls back. The enemies,
// the aircraft guns, the ship gun and the dragon-hunt tutorial use him.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioSource;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine
class HudScript;
class Timer;

class PlayerScript_old : public engine::Behaviour<PlayerScript_old> {
 public:
  static constexpr float DEATH_TWEEN_TIME = 1.0f;
  static constexpr float SHIELD_OFFSET_TIME = 5.0f;
  static constexpr float SHIELD_TWEEN_TIME = 2.0f;
  static constexpr float MAX_HEALTH = 100.0f;

  // Raised once the shield has shrunk away, and by the game over.
  static inline engine::Event<> OnShieldDisaled;
  static inline engine::Event<> OnGameOver;

  engine::Ref<Timer> timer;
  float shieldTime = 5;
  engine::Ref<HudScript> hudScript;
  bool immortal = false;
  engine::Ref<engine::GameObject> guns, shield, HUDItems, GameItems;
  float dirNum = 0;
  bool isHit = false;
  engine::Ref<engine::AudioSource> completeSound;
  float offsetForShake = -1;
  bool isDead = false;
  engine::Ref<engine::GameObject> movTransform;  // its transform
  engine::Vec3 startLocalPos;
  engine::Ref<engine::NavMeshAgent> self;
  bool isShieldEnabled = false;
  std::vector<engine::Ref<engine::Component>> GunsCheckPoint;
  bool isHitSpriteAnimating = false;
  float hitTweenTime = 0.1f;
  // The mini-map display; only switched on here.
  engine::Ref<engine::Component> radar;

  void start() override;
  // Keeps the position changing every frame by a millionth, invisibly.
  void update() override;

  void directStart(engine::Vec3 position);
  void moveToNewPosition();
  void updatePlayerDetails();
  void showGuns();
  void onShowGunComplete();
  void hideGuns();
  // The damage is not used: a hit only sets the hit flag for hitTweenTime.
  void setDamage(float damage);
  void CalculateEnemyDirection(engine::Transform* attacker);
  bool isPlayerDead() const { return isDead; }
  void enableShield();
  void gameoverFunctionality();
  void loadLoadingScene();

  static int AngleDir(engine::Vec3 forward, engine::Vec3 targetDirection, engine::Vec3 up);
  static std::string GetLast(const std::string& text, int n);
  static std::string GetIst(const std::string& text, int n);

  // Kept for the scenes and animations that call them; they do nothing.
  void updateStartingHealth() {}
  void onMovementComplete() {}
  void setHealth(float) {}
  void moveplayer(engine::Transform*, engine::Component*) {}
  void dFire() {}
  void seeAtEnemy() {}
  void onSeeAtEnemyEnd() {}

  static void resetStatics();

  static void register_methods(engine::MethodTable<PlayerScript_old>& m) {
    m.add("updatePlayerDetails", &PlayerScript_old::updatePlayerDetails);
    m.add("showGuns", &PlayerScript_old::showGuns);
    m.add("onShowGunComplete", &PlayerScript_old::onShowGunComplete);
    m.add("hideGuns", &PlayerScript_old::hideGuns);
    m.add("moveToNewPosition", &PlayerScript_old::moveToNewPosition);
    m.add("setDamage", &PlayerScript_old::setDamage);
    m.add("enableShield", &PlayerScript_old::enableShield);
    m.add("gameoverFunctionality", &PlayerScript_old::gameoverFunctionality);
    m.add("loadLoadingScene", &PlayerScript_old::loadLoadingScene);
    m.add("updateStartingHealth", &PlayerScript_old::updateStartingHealth);
    m.add("onMovementComplete", &PlayerScript_old::onMovementComplete);
    m.add("dFire", &PlayerScript_old::dFire);
    m.add("seeAtEnemy", &PlayerScript_old::seeAtEnemy);
    m.add("onSeeAtEnemyEnd", &PlayerScript_old::onSeeAtEnemyEnd);
    m.add("spinShield", &PlayerScript_old::spinShield);
    m.add("disableShield", &PlayerScript_old::disableShield);
    m.add("hitEffectRoutine", &PlayerScript_old::hitEffectRoutine);
  }

 private:
  engine::Routine spinShield();
  engine::Routine disableShield();
  engine::Routine hitEffectRoutine();
};
