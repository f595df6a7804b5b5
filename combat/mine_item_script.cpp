/*
 * Carries a pooled mine from planting to its return. Spawning places and arms it. An enemy's touch
 * deals the damage and disarms it, then a delayed routine reports the cell and releases the
 * object.
 */
#include "combat/mine_item_script.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "core/object_pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void MineItemScript::setArmed(bool on) {
  armed_ = on;
  if (auto* mesh = game_object().get<engine::MeshRenderer>()) mesh->set_enabled(on);
  if (auto* collider = game_object().get<engine::Collider>()) collider->set_enabled(on);
}

void MineItemScript::onSpawn(int pRow, int pCol, float pDamage, engine::Vec3 position) {
  transform().set_position(position);
  damage = pDamage;
  row = pRow;
  col = pCol;
  game_object().set_name("Mine");
  setArmed(true);
}

void MineItemScript::onRecycle() {
  setArmed(false);
  if (particles) particles->emit = true;
  // Set before the routine starts, which reads it for its wait.
  recycleWait = 1.5f;
  start_routine("disableItem");
}

void MineItemScript::onSimpleRecycle() {
  recycleWait = 0;
  start_routine("disableItem");
}

engine::Routine MineItemScript::disableItem() {
  co_await engine::wait_seconds(recycleWait);
  OnMineRecycled.raise(row, col);
  // Stopped before the release, so the pooled object does not come back still emitting.
  if (particles) particles->emit = false;
  ObjectPool::Release(game_object());
}

void MineItemScript::on_collision_enter(const engine::Collision& c) {
  // armed_ is cleared by the first hit, so a second enemy touching the mine during the blast takes
  // nothing.
  if (!armed_ || !c.game_object || c.game_object->tag() != Constants::MORLUN_TAG_ENEMY) return;
  if (auto* health = c.game_object->get<HealthController>()) health->getHitWithDamage(damage, 1, 1);
  onRecycle();
}
