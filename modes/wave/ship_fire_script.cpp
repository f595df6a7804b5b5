#include "modes/wave/ship_fire_script.h"

#include "core/methods.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "modes/wave/player_script_old.h"

void ShipFireScript::awake() {
  if (engine::GameObject* p = Methods::getPlayer()) player = p->get<PlayerScript_old>();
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
    const PlayerScript_old* p = player.get();
    if (p && p->isPlayerDead()) co_return;
    co_await engine::wait_seconds(fireRate);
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
