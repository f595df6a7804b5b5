#include "combat/blood_splat_script.h"

#include "core/object_pool.h"
#include "engine/scene/game_object.h"

void BloodSplatScript::playSplat() {
  invoke("recycleSplat", recycleTime);
}

// Deactivates the splat under its pool, or destroys one that came from no pool.
void BloodSplatScript::recycleSplat() {
  ObjectPool::Recycle(game_object());
}
