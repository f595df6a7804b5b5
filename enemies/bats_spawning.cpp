/*
 * Turns the spawn records of a scene list into configured enemies. spawnBats only schedules
 * spawnData, which clones the template, moves the clone to the record's pose and then hands the
 * settings to its weapon, health, brain and patrol before keeping it in spawned. BatsDown works
 * apart from this on the agent of one bat and allows for that bat vanishing on the way.
 */
#include "enemies/bats_spawning.h"

#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down_enemy_script.h"
#include "enemies/enemy_petrol.h"
#include "enemies/kill_bonus_manager.h"
#include "enemies/petrol_positions.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/attack_animation_event_reciever.h"

void BatsSpawning::register_methods(engine::MethodTable<BatsSpawning>& m) {
  // spawnBats reaches spawnData through this string, so the two must match.
  m.add("spawnBats", &BatsSpawning::spawnBats);
  m.add("spawnData", &BatsSpawning::spawnData);
}

void BatsSpawning::spawnBats() {
  invoke("spawnData", 3);
}

void BatsSpawning::spawnData() {
  engine::GameObject* tmpl = Bat.get();
  if (!tmpl) return;
  engine::World& w = world();
  // A null record still uses up its place. With maxBats 4 and three records, the second of them
  // null, two bats appear, with the IDs 1 and 3.
  for (int k = 0; k < static_cast<int>(batsData.size()) && k < maxBats - 1; ++k) {
    BatData* d = batsData[static_cast<std::size_t>(k)].get();
    if (!d) continue;
    engine::GameObject* bat = w.instantiate(*tmpl);
    auto* agent = bat->get<engine::NavMeshAgent>();
    // The agent is off while the pose is written, and only one that was on before is switched back
    // on.
    const bool agentOn = agent && agent->enabled();
    if (agentOn) agent->set_enabled(false);
    bat->transform().set_position(d->transform().position());
    bat->transform().set_rotation(d->transform().rotation());
    if (agentOn) agent->set_enabled(true);
    if (agent) agent->base_offset = 0;

    WeaponCollisionCheck* weapon = nullptr;
    if (auto* fighter = bat->get_in_children<AttackAnimationEventReciever>(true))
      weapon = fighter->weapon.get();
    // The fighter's own weapon comes first; the search through the children is the fallback.
    if (!weapon) weapon = bat->get_in_children<WeaponCollisionCheck>(true);
    if (weapon) weapon->hitDamage = d->damage;

    if (auto* h = bat->get<HealthController>()) {
      h->health = d->health;
      h->dropType = d->dropType;
      h->dropValue = d->dropValue;
      h->dropIncPerc = d->dropIncPerc;
      h->freezeMe = d->is_freeze_onStart;
      h->is_relive_enemy = d->is_relive_enemy;
      h->is_superMoveEnemy = d->is_superMove_enemy;
    }
    auto* brain = bat->get<AIController>();
    // An empty tag keeps the template's target. The brain reads PrimaryTarget_Tag a second after
    // it starts, so a value set here is in time.
    if (brain && !d->Target_Tag.empty()) brain->PrimaryTarget_Tag = d->Target_Tag;
    if (engine::Transform* sensor = bat->transform().find("Cool Down Sensor"))
      if (auto* cool = sensor->game_object().get<CoolDownEnemyScript>()) cool->ENEMY_ID = k + 1;
    if (brain) {
      brain->runThreshold = d->runThreshold;
      brain->have_key = brain->have_gifts = brain->have_card = brain->have_Gun = false;
      brain->Droping_Uniform = false;
      brain->bullet_damage = d->damage;
      // Not final: on waking, the brain switches this on again if its kind record is a firing one.
      brain->is_firing_enemy = d->is_firing_enemy;
      brain->freezeMe = d->is_freeze_onStart;
      brain->unfreezeTime = d->unfreezeTime;
    }
    if (engine::GameObject* hub = w.find_with_tag(Constants::Kill_BONUS_MANAGER))
      if (auto* kb = hub->get<KillBonusManager>()) kb->addEnemy(bat);
    if (d->AnimationState)
      if (auto* pose = bat->get<EnemyDefualtAnimation>()) {
        pose->copyFrom(*d->AnimationState);
        pose->setAnimation();
      }
    if (auto* route = d->game_object().get<PetrolPositions>();
        route && !route->PetrolPositionsList.empty())
      if (auto* patrol = bat->get<EnemyPetrol>()) patrol->points = route->PetrolPositionsList;
    spawned.emplace_back(bat);
  }
}

engine::Routine BatsSpawning::BatsDown(float defaultOffset, float totalTime, float currentOffset,
                                       engine::Ref<engine::GameObject> bat) {
  // Ten steps a second: 3 s gives 30. Below 0.1 s the count is 0, which skips both the division
  // and the loop and sets the final offset at once.
  const int steps = static_cast<int>(totalTime * 10);
  const float d = steps > 0 ? (defaultOffset - currentOffset) / static_cast<float>(steps) : 0;
  for (int r = steps; r >= 1; --r) {
    // Looked up again on every step, because the bat may be destroyed during a wait.
    if (engine::GameObject* b = bat.get())
      if (auto* agent = b->get<engine::NavMeshAgent>())
        agent->base_offset = defaultOffset + d * static_cast<float>(r);
    co_await engine::wait_seconds(0.1);
  }
  engine::GameObject* b = bat.get();
  if (!b) co_return;
  if (auto* agent = b->get<engine::NavMeshAgent>()) agent->base_offset = defaultOffset;
  if (auto* brain = b->get<AIController>()) brain->set_enabled(true);
}
