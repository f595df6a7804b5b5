/*
 * Looks the hub up by tag at each enabling; if the object or its component is absent, the guard
 * stays unregistered.
 */
#include "enemies/spawn_able_enemies.h"

#include "core/constants.h"
#include "enemies/kill_bonus_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void SpawnAbleEnemies::on_enable() {
  auto* hubObject = world().find_with_tag(Constants::Kill_BONUS_MANAGER);
  if (auto* hub = hubObject ? hubObject->get<KillBonusManager>() : nullptr)
    hub->addEnemy(&game_object());
}
