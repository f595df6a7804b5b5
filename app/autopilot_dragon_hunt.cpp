// The autopilot in the dragon hunt. It presses each tutorial button as it
// shows (lifting a finger when the tutorial asks for it, the fire step's own
// fire button while that step shows), resumes a game left paused, and
// otherwise turns the scope with the mouse axes onto the nearest live dragon,
// grounded ones first, and fires once the crosshair is on it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "content/scenes/dragon_hunt.h"
#include "engine/input/input_driver.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/dragon_hunt/dragon_controller.h"
#include "modes/dragon_hunt/dragons_scene_behaviour.h"
#include "modes/dragon_hunt/hunt_scope.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec3;

// The tutorial's dialog buttons, each pressed as soon as it shows.
const char* const kTutorialButtons[] = {
    "WelcomeContinue",     "TouchContinue",      "ScopeZoomButton",
    "ZoomControl",         "ShootAgainContinue", "TutorialCompleteContinue",
    "DiveWarningContinue", "DiveAttackContinue", "FireWarningContinue",
    "FireAttackContinue",  "AirstrikeContinue",  "BtnInVul",
    "RefillContinue",      "BtnPowerUp",         "RogerThat",
    "Tutorial2Continue"};

constexpr double kFireEvery = 0.25;   // seconds between shots
constexpr float kAimedWithin = 0.6f;  // degrees
constexpr float kTurnGain = 0.5f;     // of the remaining angle turned each frame
constexpr float kMaxAxis = 4;
const Vec3 kBodyCentre{0, 2, 0};

float wrap180(float deg) {
  while (deg > 180) deg -= 360;
  while (deg < -180) deg += 360;
  return deg;
}

bool shown(engine::World& world, const char* name) {
  GameObject* g = world.find(name);
  return g && g->active_in_hierarchy();
}

// The dragon to shoot: grounded ones first, then the nearest.
DragonController* quarry(engine::World& world, Vec3 from) {
  DragonController* best = nullptr;
  float bestScore = 1e12f;
  for (DragonController* d : world.find_objects_of_type<DragonController>()) {
    if (d->isDead) continue;
    const float score = (d->transform().position() - from).length() + (d->isGrounded ? 0.0f : 1e6f);
    if (score < bestScore) {
      bestScore = score;
      best = d;
    }
  }
  return best;
}

}  // namespace

// Only the hunt scene builds its behaviour; the name is asked first so that
// other scenes' frames do not walk every object looking for it.
bool Autopilot::hunt_in_charge() const {
  return world_.active_scene() == content::kDragonHuntSceneName &&
         world_.find_object_of_type<DragonsSceneBehaviour>() != nullptr;
}

void Autopilot::hunt_axes(float x, float y) {
  if (std::fabs(x - hunt_.axis_x) > 1e-4f) input_.set_axis("Mouse X", x);
  if (std::fabs(y - hunt_.axis_y) > 1e-4f) input_.set_axis("Mouse Y", y);
  hunt_.axis_x = x;
  hunt_.axis_y = y;
}

void Autopilot::play_hunt() {
  // A finger put down last frame for the tutorial comes up now.
  if (hunt_.finger_down) {
    input_.mouse_up(0, {640, 360});
    hunt_.finger_down = false;
    doing_ = "lifting a finger for the tutorial";
    return;
  }
  for (const char* name : kTutorialButtons)
    if (tap(name)) {
      hunt_axes(0, 0);
      doing_ = std::string("in the hunt's tutorial: ") + name;
      return;
    }
  if (shown(world_, "FireDialogue") && tap("Fire2Button")) {
    doing_ = "in the hunt's tutorial: Fire2Button";
    return;
  }
  if (shown(world_, "NavigationDialogue")) {
    input_.mouse_down(0, {640, 360});
    hunt_.finger_down = true;
    doing_ = "touching the screen for the tutorial";
    return;
  }
  if (world_.time().time_scale() == 0) {
    hunt_axes(0, 0);
    tap("ResumeButton");
    doing_ = "resuming the paused hunt";
    return;
  }
  // The scope is turned only once the tutorial is out of the way.
  HuntScope* scope = world_.find_object_of_type<HuntScope>();
  if (!scope || shown(world_, "Tutorial")) {
    hunt_axes(0, 0);
    doing_ = "waiting for the hunt's tutorial";
    return;
  }
  const Vec3 eye = scope->transform().position();
  DragonController* target = quarry(world_, eye);
  if (!target) {
    hunt_axes(0, 0);
    doing_ = "no dragon left in sight";
    return;
  }
  const Vec3 d = target->transform().position() + kBodyCentre - eye;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  const float yaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
  const float pitch = -std::atan2(d.y, flat) * engine::kRad2Deg;
  const float turnYaw = wrap180(yaw - scope->yaw);
  const float turnPitch = pitch - scope->pitch;
  const float perUnit = std::max(0.01f, scope->degreesPerUnit);
  hunt_axes(std::clamp(turnYaw * kTurnGain / perUnit, -kMaxAxis, kMaxAxis),
            std::clamp(-turnPitch * kTurnGain / perUnit, -kMaxAxis, kMaxAxis));
  doing_ = "aiming at " + target->game_object().name();
  const bool onTarget = std::fabs(turnYaw) < kAimedWithin && std::fabs(turnPitch) < kAimedWithin;
  if (onTarget && scope->aimedAt() == target && now() - hunt_.fired_at >= kFireEvery) {
    input_.press_ui_button("HuntFireButton");
    hunt_.fired_at = now();
    doing_ = "firing at " + target->game_object().name();
  }
}

}  // namespace app
