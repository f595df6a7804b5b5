// The props that carry the hero. A hint on another floor is reached the way
// a player would: up by the lift whose landing is on his floor, down by the
// escalator's top step; once the doors or a step take him it lets go of the
// stick until his controls come back (tapping the lift's fast-forward when it
// shows). A ladder going down in his part of the compound is climbed down
// first, and a crate he happens to stand in is given a push.
#include <cmath>
#include <vector>

#include "app/autopilot.h"
#include "app/autopilot_ground.h"
#include "core/constants.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/ladder_up_down.h"
#include "level_content/lift_controller.h"
#include "level_content/player_escalator_interact_point.h"
#include "level_content/player_lift_controller.h"
#include "level_content/push_objects.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kOtherFloor = 1.5f;    // a target this much higher or lower is on another floor
constexpr float kStepWait = 0.6f;      // stands this close to the escalator's top and waits
constexpr float kNearby = 30.0f;       // a walk this long or shorter is in his part of the compound
constexpr float kInsideCrate = 0.8f;   // the crate's volume reaches this far from its middle
constexpr float kLandingReach = 2.5f;  // the landing's doors are opening for him

// A walk starts on the mesh within a few metres of where he stands and ends
// within a metre of where it goes, so it is never shorter than the straight
// line between them less this much (a wide margin).
constexpr float kOffMesh = 15.0f;

// True when the walk from `from` to `to` gets there in `limit` metres or less.
// Most props lie far off, and those need no path to tell.
// `corners` is the caller's, kept for its storage: this is asked every frame.
bool walk_within(engine::World& world, Vec3 from, Vec3 to, float limit,
                 std::vector<Vec3>& corners) {
  if (engine::distance(from, to) > limit + kOffMesh) return false;
  auto& nav = world.service<engine::NavMesh>();
  corners.clear();
  if (!nav.has_mesh() || nav.calculate_path(from, to, corners) != engine::NavPathStatus::Complete ||
      corners.empty() || engine::distance(corners.back(), to) > 1.0f)
    return false;
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i)
    length += engine::distance(corners[i], corners[i - 1]);
  return !(length > limit);
}

bool serves(const LiftController& l) {
  for (int level : l.levelToUse)
    if (level == Constants::Selected_Level) return true;
  return false;
}

}  // namespace

bool Autopilot::rides(GameObject& hero, GameObject* target) {
  const Vec3 at = hero.transform().position();
  GameObject* carrier = world_.find_with_tag(Constants::TAG_PLAYER_POSITION);
  auto* ride = hero.get<PlayerLiftController>();
  bool carried = carrier && carrier->transform().parent();
  bool riding =
      ride && (ride->isPlayerEntering || (ride->FwdButton && ride->FwdButton->active_self()));
  LiftController* landing = nullptr;
  for (LiftController* l : world_.find_objects_of_type<LiftController>())
    if (serves(*l) && (!landing || flat_distance(l->transform().position(), at) <
                                       flat_distance(landing->transform().position(), at)))
      landing = l;
  const bool doors = landing && !Constants::enableControls &&
                     flat_distance(landing->transform().position(), at) < kLandingReach;
  if (carried || riding || doors) {
    let_go();
    if (can_tap("LiftFastForwardButton")) tap("LiftFastForwardButton");
    doing_ = riding    ? "riding the lift"
             : carried ? "carried down the escalator"
                       : "at the lift's doors";
    return true;
  }

  // A ladder down near him is taken before anything else there.
  for (LadderUpDown* ladder : world_.find_objects_of_type<LadderUpDown>()) {
    if (!ladder->Down && !ladder->isReachedToDestination) {
      let_go();
      doing_ = "climbing down the ladder";
      return true;
    }
    if (!ladder->Down) continue;
    const Vec3 foot = ladder->transform().position();
    if (std::abs(foot.y - at.y) > kOtherFloor || !walk_within(world_, at, foot, kNearby, path_))
      continue;
    walk_to(hero, foot, "the ladder down", false);
    return true;
  }

  for (PushObjects* crate : world_.find_objects_of_type<PushObjects>())
    if (crate->flag && flat_distance(crate->transform().position(), at) < kInsideCrate &&
        can_tap("PushButton"))
      tap("PushButton");

  if (!target) return false;
  const float rise = target->transform().position().y - at.y;
  if (rise > kOtherFloor && landing) {
    walk_to(hero, landing->transform().position(), "the lift", false);
    return true;
  }
  if (rise < -kOtherFloor) {
    for (PlayerEscalatorInteractPoint* p :
         world_.find_objects_of_type<PlayerEscalatorInteractPoint>()) {
      if (!p->isPlayerEntryPoint) continue;
      const Vec3 top = p->transform().position();
      if (std::abs(top.y - at.y) > kOtherFloor) continue;
      if (flat_distance(top, at) < kStepWait) {
        let_go();
        doing_ = "waiting for an escalator step";
        return true;
      }
      if (!walk_within(world_, at, top, kNearby * 2, path_)) continue;
      walk_to(hero, top, "the escalator", false);
      return true;
    }
  }
  return false;
}

}  // namespace app
