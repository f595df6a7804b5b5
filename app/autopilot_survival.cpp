// Survival: guards keep coming from the gates and every one of them runs at
// the hero, so there is nowhere to go. The autopilot waits where he is, steps
// into the nearest guard once that one is close and punches from where a
// punch lands, until the hero falls.
#include "app/autopilot.h"
#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace app {

namespace {

constexpr float kMeetFrom = 6.0f;  // a guard this close is gone for
constexpr float kLanding = 0.95f;  // a punch from here lands

}  // namespace

bool Autopilot::survival(engine::GameObject& hero, engine::GameObject* guard,
                         float guard_distance) {
  if (Constants::SelectedGameMode != Constants::GAME_MODE::SURVIVAL) return false;
  if (world_.active_scene() != Constants::SceneName::Gameplay) return false;
  if (start_mission_first()) return true;
  if (guard && guard_distance <= kLanding) {
    fight(hero, *guard);
    return true;
  }
  if (guard && guard_distance < kMeetFrom) {
    steer(guard->transform().position() - hero.transform().position(), 1);
    doing_ = "stepping into " + guard->name();
    return true;
  }
  let_go();
  doing_ = guard ? "waiting for " + guard->name() + " to come close" : "waiting for the next guard";
  return true;
}

}  // namespace app
