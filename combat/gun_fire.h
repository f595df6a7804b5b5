// The tap gun on the hero: each tap on a guard deals 5 and alerts him; the
// hero turns to the target, the "Fire" trigger plays, a laser line is drawn
// 0.1 s later, and the reload sound follows the 4th, 9th, 14th ... shot.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class PlayerShooting;

class GunFire : public engine::Behaviour<GunFire> {
 public:
  static constexpr float kTapDamage = 5;
  static constexpr float kAlertReach = 7;

  engine::Ref<engine::GameObject> Gun;
  int bullet = 1;  // shot counter for the reload sound
  engine::Ref<engine::GameObject> Muzzle;
  engine::Ref<engine::AudioSource> gunfiresound;
  engine::Ref<engine::AudioSource> ReloadSound;
  engine::Ref<PlayerShooting> player_shoot;

  void start() override;
  void on_enable() override;
  void OnGunFired(engine::GameObject* Hit, bool isOfficeWorker);
  void playReloadSound();
  void animFireEvent() {}

  static void register_methods(engine::MethodTable<GunFire>& m) {
    m.add("playReloadSound", &GunFire::playReloadSound);
    m.add("animFireEvent", &GunFire::animFireEvent);
  }

 private:
  engine::Routine ShotLaser(engine::Ref<engine::GameObject> hit);
  void faceToward(const engine::GameObject& target);
};
