/*
 * The delayed call compares this object's level with the selected one and, on a match, enables the
 * object's own collider.
 */
#include "level_content/lava_activatn.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void lavaActivatn::start() {
  invoke("active_lava", 1);
}

void lavaActivatn::active_lava() {
  if (level != Constants::Selected_Level) return;
  if (auto* lava = game_object().get<engine::Collider>()) lava->set_enabled(true);
}
