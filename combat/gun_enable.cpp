/*
 * Decides once, at start: below MinimumGunLevel nothing changes, otherwise the gun goes on and the
 * melee controls go away. Each part is optional and is skipped when absent.
 */
#include "combat/gun_enable.h"

#include "combat/gun_fire.h"
#include "combat/player_firing.h"
#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "level_flow/tavrik_escape.h"

void GunEnable::start() {
  if (Constants::Selected_Level < MinimumGunLevel) return;
  if (GunFire* gun = GunModule.get()) gun->set_enabled(true);
  if (auto* input = game_object().get<PlayerFiring>()) input->set_enabled(true);
  if (auto* escape = game_object().get<TavrikEscape>()) {
    if (escape->AttackButton) escape->AttackButton->set_active(false);
    if (escape->knife) escape->knife->set_active(false);
  }
}
