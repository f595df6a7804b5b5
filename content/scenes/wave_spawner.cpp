/*
 * Runs a wave from the pools to the win. start() fills the pools and asks for the start position,
 * then the run routine waits for the gunner, makes the generator and feeds its kinds and healths
 * to spawn() while alive() stays below maxAlive. spawn() appends to spawned_, which alive()
 * counts. One kind number indexes both the templates and the record's enemyData, and
 * LMC::currentLevelData must be set before units can appear.
 */
#include "content/scenes/wave_spawner.h"

#include "core/object_pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/wave/as_level_manager.h"
#include "modes/wave/enemy_commando_script.h"
#include "modes/wave/enemy_copter_script.h"
#include "modes/wave/enemy_humv_script.h"
#include "modes/wave/enemy_soldier_script.h"
#include "modes/wave/enemy_tank_script.h"
#include "modes/wave/generic_movement_script.h"
#include "modes/wave/level_switch_handler.h"
#include "modes/wave/lmc.h"
#include "modes/wave/player_script_old.h"

void WaveSpawner::start() {
  for (const auto& unit : units)
    if (engine::GameObject* g = unit.get()) ObjectPool::CreatePool(*g, 4);
  if (LevelSwitchHandler* l = level.get()) l->setStartingPosition();
  start_routine("run");
}

int WaveSpawner::alive() const {
  int n = 0;
  // A unit stops counting as soon as isAlive drops, even while its object is still active, so its
  // place can be refilled at once.
  for (const auto& u : spawned_)
    if (const EnemyScript_old* e = u.get();
        e && e->isAlive && e->game_object().active_in_hierarchy())
      ++n;
  return n;
}

EnemyScript_old* WaveSpawner::spawn(int kind, float health) {
  if (kind < 0 || kind >= static_cast<int>(units.size()) || !units[kind] || !LMC::currentLevelData)
    return nullptr;
  const LevelData& record = *LMC::currentLevelData;
  if (kind >= static_cast<int>(record.enemyData.size())) return nullptr;
  // A copy, so the generator's health does not overwrite the shared record.
  EnemyDO unit = record.enemyData[kind];
  unit.health = health;
  engine::Vec3 at = transform().position();
  if (!spawnPoints.empty()) {
    // Takes the points in turn: with three, the fourth unit is back at the first. If the chosen
    // reference is empty, the spawner's own position serves.
    if (engine::GameObject* p = spawnPoints[next_point_++ % spawnPoints.size()].get())
      at = p->transform().position();
  }
  if (kind == LMC::COPTER) at.y += helicopterHeight;
  engine::GameObject* g = ObjectPool::Spawn(*units[kind], at, transform().rotation());
  if (!g) return nullptr;
  EnemyScript_old* e = g->get<EnemyScript_old>();
  if (!e) return nullptr;
  const bool pab = record.missionType == LevelData::MissionType::PointAtoB;
  engine::GameObject* out = pab ? exit.get() : nullptr;
  // The script found on the unit, not `kind`, picks the entry to call; a unit with none of these
  // five falls through to the plain onSpawn.
  if (auto* s = g->get<EnemySoldierScript>())
    pab ? s->onSoldierSpawnPAB(unit, out) : s->onSoldierSpawnSAD(unit);
  else if (auto* r = g->get<EnemyCommandoScript>())
    pab ? r->onRocketSpawnPAB(unit, out) : r->onRocketSpawnSAD(unit);
  else if (auto* c = g->get<EnemyHUMVScript>())
    pab ? c->onHUMVSpawnPAB(unit, out) : c->onHUMVSpawnSAD(unit);
  else if (auto* t = g->get<EnemyTankScript>())
    pab ? t->onTankSpawnPAB(unit, out) : t->onTankSpawnSAD(unit);
  else if (auto* h = g->get<EnemyCopterScript>())
    pab ? h->onCopterSpawnPAB(unit, out) : h->onCopterSpawnSAD(unit);
  else
    e->onSpawn(unit, out);
  if (pab) LMC::totalEnemyUnitsInScene += 1;
  spawned_.emplace_back(e);
  return e;
}

engine::Routine WaveSpawner::run() {
  PlayerScript_old* p = player.get();
  // The drop-off switches the gunner on.
  while (!(p = player.get()) || !p->game_object().active_in_hierarchy())
    co_await engine::next_frame();
  p->showGuns();
  generator_ = std::make_shared<AsLevelManager>();
  LMC::g_enemyUnitsRemaining = generator_->getTotalEnemies();
  // The aircraft wake now, so they find the gunner they fly at.
  for (const auto& a : aircraft)
    if (GenericMovementScript* m = a.get()) {
      m->game_object().set_active(true);
      m->startMovement();
    }
  for (;;) {
    while (!generator_->isLastShark() && alive() < maxAlive) {
      const int kind = generator_->generateEnemyId();
      spawn(kind, generator_->getEnemyHealth(kind));
      co_await engine::wait_seconds(spawnInterval);
    }
    // Both conditions are needed: an empty field may only be a pause between spawns, and after the
    // last unit is handed out some may still live. Otherwise the routine looks again after a
    // quarter of a second.
    if (generator_->isLastShark() && alive() == 0) break;
    co_await engine::wait_seconds(0.25);
  }
  if (LevelSwitchHandler* l = level.get()) l->OnLevelComplete();
}
