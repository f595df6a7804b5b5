/*
 * Detaches the bomb, if set, from its parent, keeping its world placement.
 */
#include "level_content/player_place_bomb.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

void PlayerPlaceBomb::PlaceBomb() {
  if (engine::GameObject* b = bomb.get()) b->transform().set_parent(nullptr, true);
}
