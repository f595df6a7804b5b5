/*
 * Fires at the wave player from a looping routine that startFiring and stopFiring control by name.
 * Each shot runs the muzzle flash, then the sound, then the player's setDamage.
 */
#include "modes/wave/ship_fire_script.h"

#include "core/methods.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "modes/wave/player_script_old.h"

void ShipFireScript::awake() {
  if (engine::GameObject* p = Methods::getPlayer()) player = p->get<PlayerScript_old>();
  // Read before the first shot, because each flash leaves the muzzle scaled to zero and the next
  // one needs the full size back.
  if (engine::GameObject* m = Muzzle.get()) MuzzleScale = m->transform().local_scale();
}

void ShipFireScript::startFiring() {
  start_routine("fireRoutine");
}

void ShipFireScript::stopFiring() {
  stop_routine("fireRoutine");
}

engine::Routine ShipFireScript::fireRoutine() {
  for (;;) {
    if (const PlayerScript_old* p = player.get(); p && p->isPlayerDead()) co_return;
    // fireRate is the wait in seconds between shots, so a larger value fires more slowly.
    co_await engine::wait_seconds(fireRate);
    // A shot at the end of each wait, as the aircraft guns fire: the flash,
    // the sound and the hit. None at a player who died meanwhile.
    PlayerScript_old* p = player.get();
    if (!p || p->isPlayerDead()) continue;
    animateMuzzle();
    Methods::playSound(fireSound.get());
    p->setDamage(static_cast<float>(damage));
  }
}

void ShipFireScript::animateMuzzle() {
  engine::GameObject* m = Muzzle.get();
  if (!m) return;
  m->set_active(true);
  m->transform().set_local_scale(MuzzleScale);
  engine::Tweens::scale(*m, {0, 0, 0}, 1)
      .set_on_complete([self = engine::Ref<ShipFireScript>(this)] {
        if (ShipFireScript* s = self.get()) s->onMuzzleComplete();
      });
}

void ShipFireScript::onMuzzleComplete() {
  if (engine::GameObject* m = Muzzle.get()) m->set_active(false);
}
