// What the autopilot does with the gun. From the level where the HUD shows
// the fire stick it holds that stick on an alert guard who is out of punching
// reach (or on the guard it hunts), as long as its line to him is clear of
// walls and bystanders, and lets go as he falls. The fire stick turns the
// hero to face it, and his run carries him forward, so he stands still while
// he shoots: running on would take him off his route and into the guard.
// Where the tap gun is armed, the guard is tapped instead.
#include <algorithm>
#include <cmath>

#include "app/autopilot.h"
#include "app/autopilot_ground.h"
#include "combat/fire_controller.h"
#include "combat/gun_fire.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/input/input_driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/controller_3d_example.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kFireStickLevel = 5;   // the HUD shows the fire stick from this level on
constexpr float kPunchReach = 2.6f;  // closer than this the fists (or running) do better
constexpr float kFireReach = 10.0f;  // well inside a bullet's flight, and the guard's sight
// The heat meter counts alert guards within 5 m of him; a margin, since it
// measures to their bodies' edges.
constexpr float kHeatReach = 6.0f;
constexpr float kChest = 1.2f;        // the line is drawn chest to chest, as the gun is held
constexpr double kNoHitFor = 1.0;     // this long without a hit ends a bout of shooting
constexpr double kLongestBout = 2.0;  // the heat meter takes 5 s to fill
constexpr double kHolstered = 5.0;    // and the gun stays away this long
constexpr double kTapEvery = 0.35;
constexpr double kSettle = 0.1;

// A frozen guard is no threat, and some cannot be hurt by a round at all.
bool hurtable(GameObject& g) {
  auto* h = g.get<HealthController>();
  return h && !h->noEffect && !h->freezeMe;
}

float health_of(GameObject* g) {
  auto* h = g ? g->get<HealthController>() : nullptr;
  return h ? h->health : 0;
}

bool alert(GameObject& g) {
  auto* brain = g.get<AIController>();
  return brain && (brain->isAlert || brain->enemyAlert || brain->isNeedToChase);
}

}  // namespace

float Autopilot::muzzle_side(GameObject& hero) const {
  auto* controller = hero.get<Controller3DExample>();
  FireController* gun = controller ? controller->fireController.get() : nullptr;
  if (!gun) return 0;
  const Vec3 off = gun->transform().position() - hero.transform().position();
  return engine::dot(off, hero.transform().right());
}

Vec3 Autopilot::aim(GameObject& hero, GameObject& guard) const {
  return aim(hero, guard.transform().position());
}

Vec3 Autopilot::aim(GameObject& hero, Vec3 point) const {
  // The gun is held to one side and fires straight ahead: turn him so that
  // its line, not his own, runs through the point.
  const Vec3 d = flat(point - hero.transform().position());
  const float dist = d.length();
  if (dist < 1e-3f) return d;
  const Vec3 u = d * (1.0f / dist);
  const Vec3 left{-u.z, 0, u.x};
  const float sin_turn = std::clamp(muzzle_side(hero) / dist, -0.5f, 0.5f);
  return u * std::sqrt(1 - sin_turn * sin_turn) + left * sin_turn;
}

bool Autopilot::clear_line(GameObject& hero, GameObject& guard) const {
  // Along the line the rounds will take: from beside him, where the gun is.
  const Vec3 a = aim(hero, guard);
  const Vec3 right{a.z, 0, -a.x};
  const Vec3 from = hero.transform().position() + right * muzzle_side(hero) + Vec3{0, kChest, 0};
  const Vec3 to = guard.transform().position() + Vec3{0, kChest, 0};
  Vec3 d = to - from;
  const float length = d.length();
  if (length < 1e-3f) return false;
  auto& physics = world_.service<engine::PhysicsWorld>();
  for (const engine::RaycastHit& hit :
       physics.raycast_all(from, d * (1.0f / length), length + 0.5f, engine::kDefaultRaycastLayers,
                           engine::QueryTriggers::Ignore, &hero)) {
    GameObject* g = hit.game_object();
    if (!g) continue;
    // Rounds already in the air are no obstacle.
    if (g->transform().root()->game_object().tag() == "Bullets") continue;
    return g == &guard || g->transform().is_child_of(guard.transform());
  }
  return false;
}

GameObject* Autopilot::shot_target(GameObject& hero, GameObject* hunted) const {
  const Vec3 at = hero.transform().position();
  const auto guards = world_.find_all_with_tag(Constants::MORLUN_TAG_ENEMY);
  // The heat meter fills while alert guards are close. With two of them
  // about he runs on rather than stand still to shoot; with one, a short
  // bout (see shoot) ends well before it fills.
  int close = 0;
  for (GameObject* g : guards)
    close += standing(*g) && alert(*g) && flat_distance(g->transform().position(), at) < kHeatReach;
  if (close > 1) return nullptr;
  GameObject* best = nullptr;
  float best_d = kFireReach;
  for (GameObject* g : guards) {
    if (!standing(*g) || !hurtable(*g)) continue;
    const float d = flat_distance(g->transform().position(), at);
    if (d <= kPunchReach || d >= best_d) continue;
    if (g != hunted && !alert(*g)) continue;
    if (!clear_line(hero, *g)) continue;
    best = g;
    best_d = d;
  }
  return best;
}

void Autopilot::hold_fire_stick(Vec2 s) {
  s = {std::round(s.x * 256) / 256, std::round(s.y * 256) / 256};
  if (fire_held_ && std::fabs(s.x - fire_stick_.x) < 0.01f &&
      std::fabs(s.y - fire_stick_.y) < 0.01f)
    return;
  input_.stick("fire", s);
  fire_stick_ = s;
  fire_held_ = true;
}

void Autopilot::release_fire_stick() {
  if (finger_down_) {
    input_.mouse_up(0, finger_at_);
    finger_down_ = false;
  }
  if (!fire_held_) return;
  input_.release_stick("fire");
  fire_held_ = false;
  fire_stick_ = {0, 0};
}

bool Autopilot::shoot(GameObject& hero, GameObject* hunted) {
  // The finger of last frame's tap comes up whatever happens next.
  if (finger_down_) {
    input_.mouse_up(0, finger_at_);
    finger_down_ = false;
  }
  auto* gun = hero.get<GunFire>();
  const bool tap_gun = gun && gun->enabled();
  const bool usable = tap_gun || Constants::Selected_Level >= kFireStickLevel;
  // With a guard at his heels, on a climb or with the controls taken, the
  // gun is put away.
  GameObject* target = nullptr;
  // Not before the level has settled: the gun a level gives is armed as it starts.
  const bool settled = world_.time().time_since_level_load() >= kSettle;
  if (usable && settled && !pressed_ && standing(hero) && Constants::enableControls &&
      !Constants::isHangingWithObject && now() >= holstered_until_)
    target = shot_target(hero, hunted);
  if (!target) {
    release_fire_stick();
    aimed_at_ = {};
    return false;
  }
  // A bout of shooting goes on while it hurts someone. Rounds that keep
  // missing (a guard half behind a door frame, a target stepping aside) are
  // not worth standing still for: the gun goes away for a while.
  if (!aimed_at_) hit_at_ = bout_since_ = now();
  if (target != aimed_at_.get() || health_of(target) < aimed_health_) hit_at_ = now();
  aimed_at_ = target;
  aimed_health_ = health_of(target);
  if (now() - hit_at_ > kNoHitFor || now() - bout_since_ > kLongestBout) {
    holstered_until_ = now() + kHolstered;
    aimed_at_ = {};
    release_fire_stick();
    return false;
  }

  let_go();
  if (tap_gun) {
    engine::Camera* cam = engine::Camera::main(world_);
    if (cam && now() - last_shot_tap_at_ >= kTapEvery) {
      const Vec3 s =
          cam->world_to_screen_point(target->transform().position() + Vec3{0, kChest, 0});
      finger_at_ = {s.x, s.y};
      input_.mouse_down(0, finger_at_);
      finger_down_ = true;
      last_shot_tap_at_ = now();
    }
    doing_ = "tapping " + target->name() + " with the gun";
  } else {
    hold_fire_stick(stick_toward(aim(hero, *target)));
    doing_ = "shooting at " + target->name();
  }
  return true;
}

}  // namespace app
