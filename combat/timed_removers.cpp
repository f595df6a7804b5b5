/*
 * Both removers arm DestroyMe when enabled, and when it fires they hand their object to
 * recycle_effect.
 */
#include "combat/timed_removers.h"

#include "core/object_pool.h"
#include "engine/scene/game_object.h"

void recycle_effect(engine::Component& self) {
  // Drops a pending timer, so an early call leaves none to fire on the reused copy.
  self.cancel_invoke("DestroyMe");
  ObjectPool::Release(self.game_object());
}

void DestroyShells::on_enable() {
  cancel_invoke("DestroyMe");
  invoke("DestroyMe", kLife);
}
void DestroyShells::DestroyMe() {
  recycle_effect(*this);
}

void DestroyBulletImpact::on_enable() {
  cancel_invoke("DestroyMe");
  invoke("DestroyMe", kLife);
}
void DestroyBulletImpact::DestroyMe() {
  recycle_effect(*this);
}
