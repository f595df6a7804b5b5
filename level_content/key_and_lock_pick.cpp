#include "level_content/key_and_lock_pick.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "player/controller_3d_example.h"

void KeyAndLockPick::on_trigger_stay(engine::Collider& other) {
  // The riot nights' handler counts the keys it picks up but never marks one
  // equipped; a counted key opens the lock as well.
  if (is_PlayerCollide || !(Constants::KeyEquipped || Constants::NoOfKeys > 0)) return;
  engine::GameObject& hero = other.game_object();
  if (!hero.compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  is_PlayerCollide = true;
  if (auto* controller = hero.get<Controller3DExample>()) controller->DoorToUnlock = &game_object();
  Constants::InDoorCollider = true;
}

void KeyAndLockPick::on_trigger_exit(engine::Collider& other) {
  engine::GameObject& hero = other.game_object();
  if (!hero.compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  is_PlayerCollide = false;
  if (auto* controller = hero.get<Controller3DExample>())
    if (controller->DoorToUnlock.get() == &game_object()) controller->DoorToUnlock = nullptr;
  Constants::InDoorCollider = false;
}
