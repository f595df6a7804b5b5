// Level stories: while a story holds the hero's stick he waits and watches
// (a jammed stick is not being stuck); once he is free, what the story left
// for him comes before the level's hints, as a player would take it.
#include "app/autopilot.h"
#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/controller_3d_example.h"

namespace app {

bool Autopilot::story(engine::GameObject& hero) {
  if (auto* controller = hero.get<Controller3DExample>(); controller && controller->JamJoystick) {
    let_go();
    goal_name_.clear();  // the wait does not count against the way on
    doing_ = "waiting while the story holds him";
    return true;
  }
  // Level 3: the guard's gun, dropped where he fell, until it is in hand.
  if (Constants::Selected_Level == Constants::superMoveTutorial)
    if (engine::GameObject* gun = world_.find_with_tag("Gun")) {
      auto* box = gun->get<engine::BoxCollider>();
      if (box && box->enabled()) {
        walk_to(hero, gun->transform().position(), "the dropped gun", false);
        return true;
      }
    }
  return false;
}

}  // namespace app
