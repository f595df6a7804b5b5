/*
 * Releases the object timeOut seconds after each enable, dropping any call left from an earlier
 * use.
 */
#include "combat/explosion_timer.h"

#include "core/object_pool.h"
#include "engine/scene/game_object.h"

void explosionScript::on_enable() {
  cancel_invoke("DestroyNow");
  invoke("DestroyNow", timeOut);
}

void explosionScript::DestroyNow() {
  cancel_invoke("DestroyNow");
  // Detached children are not released along with their former parent.
  if (detachChildren) {
    std::vector<engine::Transform*> kids = transform().children();
    for (engine::Transform* t : kids) t->set_parent(nullptr);
  }
  ObjectPool::Release(game_object());
}
