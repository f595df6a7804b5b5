/*
 * Fires an aircraft's gun through named routines that wait fireRate between shots. The movement
 * script calls hcFire or planeFire once the aircraft is in range, and stopFire when a spin ends.
 * Helicopter-style fire ends when playerLives() turns false, while a plane's burst is bounded by
 * planeMgShots, which each shot lowers and resetCannon refills.
 */
#include "modes/wave/generic_cannon_script.h"

#include "core/methods.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "modes/wave/lmc.h"
#include "modes/wave/muzzle_flash.h"
#include "modes/wave/player_script_old.h"

void GenericCannonScript::awake() {
  if (engine::GameObject* p = Methods::getPlayer()) player = p->get<PlayerScript_old>();
  if (engine::GameObject* m = Muzzle.get()) MuzzleScale = m->transform().local_scale();
}

void GenericCannonScript::on_enable() {
  // Whatever planeMgShots holds at this moment is what resetCannon later restores.
  startShots = planeMgShots;
  listening_ = GenericMovementScript::OnStartFiring.add([](GenericMovementScript::MovementType) {});
}

void GenericCannonScript::on_disable() {
  GenericMovementScript::OnStartFiring.remove(listening_);
}

void GenericCannonScript::hcFire() {
  start_routine(Gun == GunType::MachineGun ? "hcMgRoutine" : "hcRocketRoutine");
}

// A plane with a rocket gun starts no routine here unless it spins.
void GenericCannonScript::planeFire(GenericMovementScript::MovementType movement) {
  // A spinning plane fires like a helicopter, whatever its gun.
  if (movement == GenericMovementScript::MovementType::PlaneRotate)
    start_routine("hcMgRoutine");
  else if (Gun == GunType::MachineGun)
    start_routine("planeMgRoutine");
}

void GenericCannonScript::stopFire() {
  if (EnemyType == PlaneType::Helicopter) {
    stop_routine("hcMgRoutine");
    stop_routine("hcRocketRoutine");
  } else {
    stop_routine("planeMgRoutine");
    // planeFire starts this one for a spinning plane, so a plane has two routines to stop.
    stop_routine("hcMgRoutine");
  }
}

bool GenericCannonScript::playerLives() const {
  const PlayerScript_old* p = player.get();
  return p && !p->isPlayerDead() && !LMC::gameplayOver;
}

void GenericCannonScript::shoot() {
  flash_muzzle(Muzzle.get(), MuzzleScale, 0.1f);
  Methods::playSound(fireSound.get());
  if (PlayerScript_old* p = player.get()) p->setDamage(static_cast<float>(damage));
}

engine::Routine GenericCannonScript::hcMgRoutine() {
  // Tested before each shot, so a hit that kills the player is the last one.
  while (playerLives()) {
    shoot();
    co_await engine::wait_seconds(fireRate);
  }
}

engine::Routine GenericCannonScript::planeMgRoutine() {
  // The burst runs out by its count alone.
  while (planeMgShots > 0) {
    // With the defaults of 3 shots and 0.2 s, shots fall at about 0, 0.2 and 0.4 s.
    planeMgShots -= 1;
    shoot();
    co_await engine::wait_seconds(fireRate);
  }
}

engine::Routine GenericCannonScript::hcRocketRoutine() {
  while (playerLives()) co_await engine::wait_seconds(fireRate);
}
