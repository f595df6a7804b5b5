/*
 * Keeps its object alive across scene loads and logs the placement names it is given.
 */
#include "menus/services/placement_ad_manager.h"

#include "engine/scene/world.h"

void PlacementAdManager::start() {
  world().dont_destroy_on_load(&game_object());
}

void PlacementAdManager::SendContentRequest(std::string placement) {
  world().log().debug("PlacementAdManager: content request for placement " + placement);
}
