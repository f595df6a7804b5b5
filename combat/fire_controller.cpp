#include "combat/fire_controller.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

void FireController::fireBullets() {
  if (!(gunReload > gunFireRate)) {
    gunReload += world().time().delta_time();
    return;
  }
  if (firingSound) firingSound->mute = false;
  // Spawning the bullet and the shell belongs to the guns; until their
  // templates exist a shot only restarts the interval.
  gunReload = 0;
}

void FireController::Delay() {
  Constants::isGunStraight = true;
}
void FireController::GunStraight() {
  Constants::isGunStraight = true;
}

void FireController::register_methods(engine::MethodTable<FireController>& m) {
  m.add("Delay", &FireController::Delay);
  m.add("GunStraight", &FireController::GunStraight);
}
