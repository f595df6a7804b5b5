/*
 * Each enable schedules recycleSplat by its registered name, which hands the object back.
 */
#include "combat/blood_splatter_tavrik.h"

#include "core/object_pool.h"
#include "engine/scene/game_object.h"

void BloodSplatterTavrik::on_enable() {
  invoke("recycleSplat", recycleTime);
}

void BloodSplatterTavrik::recycleSplat() {
  ObjectPool::Recycle(game_object());
}
