// A wave aircraft's gun. A helicopter's machine gun fires for as long as the
// player lives; a plane's fires a limited burst per pass (refilled by
// resetCannon), except on PlaneRotate, where it fires like a helicopter's
// until stopped. Each shot hits the player directly. Rockets only keep time.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "modes/wave/generic_movement_script.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class PlayerScript_old;

class GenericCannonScript : public engine::Behaviour<GenericCannonScript> {
 public:
  enum class PlaneType { Helicopter = 0, JetPlane = 1 };
  enum class GunType { MachineGun = 0, Rocket = 1 };

  PlaneType EnemyType = PlaneType::JetPlane;
  GunType Gun = GunType::MachineGun;
  engine::Ref<engine::GameObject> fireTransform;
  engine::Ref<engine::GameObject> Muzzle;
  int damage = 5;
  float fireRate = 0.2f;
  int planeMgShots = 3;
  engine::Ref<engine::AudioSource> fireSound;
  engine::Ref<PlayerScript_old> player;
  int gunId = 0;
  engine::Vec3 MuzzleScale{1, 1, 1};
  int startShots = 0;

  void awake() override;
  void on_enable() override;
  void on_disable() override;

  void resetCannon() { planeMgShots = startShots; }
  void hcFire();
  void planeFire(GenericMovementScript::MovementType movement);
  void stopFire();
  void planeRocketRoutine() {}

  static void register_methods(engine::MethodTable<GenericCannonScript>& m) {
    m.add("hcMgRoutine", &GenericCannonScript::hcMgRoutine);
    m.add("planeMgRoutine", &GenericCannonScript::planeMgRoutine);
    m.add("hcRocketRoutine", &GenericCannonScript::hcRocketRoutine);
    m.add("resetCannon", &GenericCannonScript::resetCannon);
    m.add("hcFire", &GenericCannonScript::hcFire);
    m.add("stopFire", &GenericCannonScript::stopFire);
  }

 private:
  engine::Routine hcMgRoutine();
  engine::Routine planeMgRoutine();
  engine::Routine hcRocketRoutine();
  void shoot();
  bool playerLives() const;
  engine::EventToken listening_ = 0;
};
