#include "level_content/drop_tiles.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_content/hazard_hit.h"

void drop_tiles::on_trigger_enter(engine::Collider& other) {
  if (isHero(other.game_object())) invoke("drop_tile_fn", drop_time);
}

void drop_tiles::drop_tile_fn() {
  if (engine::Transform* tile = transform().find("drop_tile"))
    if (auto* body = tile->game_object().get<engine::Rigidbody>())
      body->constraints &= ~engine::RigidbodyConstraints::FreezePositionY;
  if (auto* own = game_object().get<engine::Collider>()) own->set_enabled(false);
  engine::ITween::stop(game_object());
  if (engine::Transform* rider = transform().find("Fighter")) {
    rider->set_parent(nullptr);
    Constants::StandingOnTiles = false;
  }
}
