// The autopilot in the tank level. It waits out the intro flight, presses the
// mission start, then drives with a finger on the stick widget toward the
// nearest live enemy unit, drags a second finger across the screen to bring
// the turret onto it, and fires when the reload bar is full and the aim
// marker sits on a unit.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/autopilot.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/input/input_driver.h"
#include "engine/input/touch_stick.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "modes/tank/camera_intro_animation_controller.h"
#include "modes/tank/ship_controller.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kStickFinger = 11;
constexpr int kDragFinger = 12;
constexpr float kDriveBeyond = 22;    // metres: closer than this the vehicle stops and shoots
constexpr float kAimedWithin = 1.5f;  // degrees between the turret and the unit
constexpr float kDragLeft = 700, kDragRight = 1850, kDragHeight = 800;

const char* const kUnitTags[] = {"EnemyTank", "Submarine", "AirAttack", "LandTurret"};

float yaw_to(Vec3 from, Vec3 to) {
  return std::atan2(to.x - from.x, to.z - from.z) * engine::kRad2Deg;
}

GameObject* nearest_unit(engine::World& world, Vec3 from, float* distance) {
  GameObject* best = nullptr;
  float best_d = 1e9f;
  for (const char* tag : kUnitTags)
    for (GameObject* g : world.find_all_with_tag(tag)) {
      auto* health = g->get<HealthController>();
      if (health && health->health <= 0) continue;
      Vec3 d = g->transform().position() - from;
      float flat = std::sqrt(d.x * d.x + d.z * d.z);
      if (flat < best_d) {
        best_d = flat;
        best = g;
      }
    }
  if (distance) *distance = best_d;
  return best;
}

}  // namespace

bool Autopilot::tank_in_charge() const {
  // Asked on every screen of every frame. The escape levels' camera rig
  // carries the vehicle's tag too, so the search goes by the vehicle's
  // controller, which only the tank level has.
  for (ShipController* ship : world_.find_objects_of_type<ShipController>())
    if (ship->game_object().tag() == "PlayerTank") return true;
  return false;
}

void Autopilot::tank_release() {
  if (tank_.stick_down) input_.touch_end(kStickFinger, tank_.stick_at);
  if (tank_.drag_down) input_.touch_end(kDragFinger, {tank_.drag_x, kDragHeight});
  tank_.stick_down = tank_.drag_down = false;
}

void Autopilot::play_tank() {
  auto* intro = world_.find_object_of_type<CameraIntroAnimationController>();
  if (intro && intro->isFlying()) {
    tank_release();
    doing_ = "watching the intro flight";
    return;
  }
  GameObject* hud_items = world_.find("HudItems");
  if (!hud_items) {
    tank_release();
    tap("BeginButton");
    doing_ = "on the mission start screen";
    return;
  }
  GameObject* vehicle = nullptr;
  for (GameObject* g : world_.find_all_with_tag("PlayerTank"))
    if (g->get<ShipController>()) vehicle = g;
  auto* ship = vehicle ? vehicle->get<ShipController>() : nullptr;
  GameObject* turret = ship ? ship->toFollow.get() : nullptr;
  auto* stick = world_.find_object_of_type<engine::TouchStick>();
  if (!turret || !stick) {
    tank_release();
    doing_ = "waiting for the vehicle's controls";
    return;
  }
  float distance = 0;
  GameObject* target = nearest_unit(world_, vehicle->transform().position(), &distance);
  if (!target) {
    tank_release();
    doing_ = "no enemy unit left";
    return;
  }
  const Vec3 here = turret->transform().position();
  const Vec3 there = target->transform().position();

  // --- the turret: a drag of a quarter of the screen per frame turns it a full step ------
  const float quarter = static_cast<float>(world_.service<engine::Screen>().width) * 0.25f;
  const float off =
      engine::mathf::delta_angle(turret->transform().euler_angles().y, yaw_to(here, there));
  if (!tank_.drag_down) {
    tank_.drag_x = (kDragLeft + kDragRight) / 2;
    input_.touch_begin(kDragFinger, {tank_.drag_x, kDragHeight});
    tank_.drag_down = true;
  } else {
    float a = std::round(engine::mathf::clamp(off / ship->turretTorque, -1.0f, 1.0f) * quarter);
    if (std::fabs(a) > 1) {
      float x = tank_.drag_x + a;
      if (x < kDragLeft || x > kDragRight) {
        // Out of room: lift the finger and put it down again in the middle.
        input_.touch_end(kDragFinger, {tank_.drag_x, kDragHeight});
        tank_.drag_down = false;
      } else {
        tank_.drag_x = x;
        input_.touch_move(kDragFinger, {x, kDragHeight});
      }
    }
  }

  // --- driving: toward the unit until in range --------------------------------------------
  if (distance > kDriveBeyond) {
    const float heading = engine::mathf::delta_angle(
        vehicle->transform().euler_angles().y, yaw_to(vehicle->transform().position(), there));
    float x = std::fabs(heading) > 8 ? (heading > 0 ? 0.8f : -0.8f) : 0.0f;
    Vec2 centre = (stick->area_min + stick->area_max) * 0.5f;
    Vec2 at{std::round(centre.x + x * stick->radius), std::round(centre.y + stick->radius)};
    if (!tank_.stick_down) {
      input_.touch_begin(kStickFinger, centre);
      tank_.stick_at = centre;
      tank_.stick_down = true;
    } else if (at.x != tank_.stick_at.x || at.y != tank_.stick_at.y) {
      input_.touch_move(kStickFinger, at);
      tank_.stick_at = at;
    }
  } else if (tank_.stick_down) {
    input_.touch_end(kStickFinger, tank_.stick_at);
    tank_.stick_down = false;
  }

  // --- firing: armed (the reload bar is full) and the marker on a unit --------------------
  GameObject* marker = world_.find("AimSprite");
  const bool locked = marker && marker->transform().local_position().x > -199;
  GameObject* bar = world_.find("ReloadBar");
  auto* fill = bar ? bar->get<engine::Image>() : nullptr;
  const bool armed = fill && fill->fill_amount() >= 1;
  char line[128];
  std::snprintf(line, sizeof line, "hunting %s, %.1f m away, turret %.1f deg off%s",
                target->name().c_str(), distance, off, locked ? ", locked" : "");
  doing_ = line;
  if (locked && std::fabs(off) < kAimedWithin) {
    if (armed) input_.press_ui_button("FireButton");
    if (now() - tank_.guided_at > 10.5) {
      input_.press_ui_button("GuidedFireButton");
      tank_.guided_at = now();
    }
  }
}

}  // namespace app
