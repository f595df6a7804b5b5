/*
 * Trigger callbacks keep two records: inside_, the list of guards in the range, and
 * EnemyInKillRange, the latest one reported. KillEnemy takes that latest guard as its victim,
 * starts the hero's move and hands the victim to the EnemyDeath routine. After the move's duration
 * the routine looks the victim up in inside_ again and deals the damage only if he is still
 * listed.
 */
#include "player/kill_enemy_range.h"

#include <algorithm>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"

namespace {
constexpr float kTakedownSeconds = 2;
constexpr float kTakedownDamage = 500;
constexpr int kTakedownDeathType = 2;
}  // namespace

// The last guard reported becomes the target. The stay callback repeats this call for guards
// already listed, so the inRange test keeps duplicates out of inside_.
void KillEnemyRange::remember(engine::GameObject& guard) {
  EnemyInKillRange = &guard;
  if (!inRange(&guard)) inside_.emplace_back(&guard);
}

bool KillEnemyRange::inRange(const engine::GameObject* guard) const {
  if (!guard) return false;
  return std::any_of(inside_.begin(), inside_.end(),
                     [guard](const auto& r) { return r.get() == guard; });
}

void KillEnemyRange::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag(Constants::MORLUN_TAG_ENEMY)) remember(other.game_object());
}

void KillEnemyRange::on_trigger_stay(engine::Collider& other) {
  if (other.game_object().compare_tag(Constants::MORLUN_TAG_ENEMY)) remember(other.game_object());
}

void KillEnemyRange::on_trigger_exit(engine::Collider& other) {
  engine::GameObject& g = other.game_object();
  if (!g.compare_tag(Constants::MORLUN_TAG_ENEMY)) return;
  // Entries whose reference has become empty are dropped along with the leaving guard.
  std::erase_if(inside_, [&g](const auto& r) { return !r || r.get() == &g; });
  // Cleared whichever guard left; one still inside is set again by his next stay callback.
  EnemyInKillRange = nullptr;
}

void KillEnemyRange::KillEnemy(int way) {
  if (way != STRANGLED || !EnemyInKillRange) return;
  engine::GameObject& guard = *EnemyInKillRange;
  // Without an assigned player, the object carrying this component is moved instead.
  engine::GameObject* hero = player ? player.get() : &game_object();

  auto* brain = guard.get<AIController>();
  // A guard without an AIController or a KillPosition skips the walk, but the delayed damage below
  // is still started.
  PlayerFinalPosition = brain ? brain->KillPosition : nullptr;
  if (PlayerFinalPosition) {
    engine::Vec3 from = hero->transform().position();
    engine::Vec3 to = PlayerFinalPosition->transform().position();
    // The offsets lie along world axes, not the hero's facing. From (0,0,0) to (4,0,4) the path
    // runs through (0.2,0,0.2) and (3.8,0,4.2).
    std::vector<engine::Vec3> path{from, from + engine::Vec3(0.2f, 0, 0.2f),
                                   to + engine::Vec3(-0.2f, 0, 0.2f), to};
    engine::ITween::move_to(*hero, {{"path", path},
                                    {"time", kTakedownSeconds},
                                    {"orienttopath", true},
                                    {"easetype", "easeOutQuad"}});
    engine::ITween::rotate_to(*hero, {{"rotation", PlayerFinalPosition->transform().euler_angles()},
                                      {"time", kTakedownSeconds}});
  }
  // The victim is fixed now: a guard that walks in meanwhile is not the one
  // being strangled.
  start_routine(EnemyDeath(EnemyInKillRange));
}

engine::Routine KillEnemyRange::EnemyDeath(engine::Ref<engine::GameObject> victim) {
  // Waits as long as the tweens last, so the damage falls when the walk ends.
  co_await engine::wait_seconds(kTakedownSeconds);
  // A guard that walked out of reach during the move is spared.
  if (victim && inRange(victim.get())) {
    if (auto* health = victim->get<HealthController>())
      health->getHitWithDamage(kTakedownDamage, kTakedownDeathType, 1);
  }
  // Cleared for a spared victim too; a stay callback sets it again while a guard is inside.
  EnemyInKillRange = nullptr;
}

void KillEnemyRange::register_methods(engine::MethodTable<KillEnemyRange>& m) {
  m.add("KillEnemy", &KillEnemyRange::KillEnemy);
}
