// What the autopilot does with the hero's other actions: it presses the key
// button when a door stops him and waits for the unlock, raises the freeze
// staff when caught with a full filler, and climbs a ladder when what it
// wants lies on the landing above (or back below).
#include <cmath>

#include "app/autopilot.h"
#include "app/autopilot_ground.h"
#include "core/constants.h"
#include "engine/input/input_driver.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "player/controller_3d_example.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kClimbStick = 0.6f;     // above the climb's dead zone
constexpr float kAnchorReached = 0.6f;  // close enough to grab from
constexpr float kOtherLevel = 1.5f;     // a goal this much higher or lower needs a climb
constexpr double kUnlockWait = 3.5;     // the unlock gives the controls back after 3 s

Vec3 anchor(const GameObject& ladder, const char* name) {
  engine::Transform* t = ladder.transform().find(name);
  return t ? t->position() : ladder.transform().position();
}

}  // namespace

void Autopilot::hold_climb_stick(float vertical) {
  const engine::Vec2 s{0, vertical};
  if (stick_held_ && std::fabs(stick_.x) < 1e-6f && std::fabs(stick_.y - vertical) < 1e-6f) return;
  input_.stick("move", s);
  stick_ = s;
  stick_held_ = true;
}

bool Autopilot::hero_actions(GameObject& hero) {
  // On a ladder or pipe the stick climbs: hold it until the climb lets go.
  if (Constants::isHangingWithObject) {
    hold_climb_stick(climb_stick_);
    doing_ = climb_stick_ > 0 ? "climbing up" : "climbing down";
    return true;
  }
  // A locked door took the controls: the key button opens it. Away from a
  // door the button stays on screen once he has a key, and a press there
  // does nothing.
  auto* controller = hero.get<Controller3DExample>();
  if (controller && controller->DoorToUnlock && tap("KeyButton")) {
    let_go();
    if (tapped_now_) key_tapped_at_ = now();
    doing_ = "at a locked door: the key";
    return true;
  }
  if (now() - key_tapped_at_ < kUnlockWait && !Constants::enableControls) {
    let_go();
    doing_ = "waiting for the door to unlock";
    return true;
  }
  // Caught with the staff charged: freeze the guards around.
  if (pressed_) {
    GameObject* freeze = world_.find("FreezeButton");
    engine::Transform* t = freeze ? freeze->transform().find("SuperMoveFiller") : nullptr;
    auto* filler = t ? t->game_object().get<engine::Image>() : nullptr;
    if (filler && filler->fill_amount() >= 1 && tap("FreezeButton")) {
      doing_ = "caught: freezing the guards";
      return tapped_now_;
    }
  }
  return false;
}

bool Autopilot::climb_tour(GameObject& hero) {
  GameObject* ladder = world_.find_with_tag(Constants::LadderTag);
  if (!ladder) return false;
  if (tour_step_ > 1) {
    let_go();
    doing_ = "up the ladder and back: done";
    return true;
  }
  const Vec3 at = hero.transform().position();
  const Vec3 foot = anchor(*ladder, "baseChild");
  const Vec3 top = anchor(*ladder, "baseChildTop");
  // Step 0 wants the landing, step 1 the floor at the foot again.
  const Vec3 goal = tour_step_ == 0 ? top : foot;
  if (std::fabs(goal.y - at.y) < kOtherLevel) {
    ++tour_step_;
    return climb_tour(hero);
  }
  // The goal is on the other level: climb from the anchor on this one.
  const Vec3 from = tour_step_ == 0 ? foot : top;
  const std::string name = tour_step_ == 0 ? "the ladder's foot" : "the ladder's top";
  if (flat_distance(from, at) > kAnchorReached || !can_tap("LadderButton")) {
    walk_to(hero, from, name, true);
    return true;
  }
  let_go();
  climb_stick_ = goal.y > at.y ? kClimbStick : -kClimbStick;
  tap("LadderButton");
  doing_ = "at " + name + ": the ladder button";
  return true;
}

}  // namespace app
