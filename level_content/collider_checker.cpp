/*
 * Sets the ladder's `isReachedToDestination` when the tagged cube enters; other colliders, or a
 * missing ladder, change nothing.
 */
#include "level_content/collider_checker.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "level_content/ladder_up_down.h"

void ColliderChecker::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag("CubetoCollide") || !lvl2ColObject) return;
  if (auto* ladder = lvl2ColObject->get<LadderUpDown>()) ladder->isReachedToDestination = true;
}
