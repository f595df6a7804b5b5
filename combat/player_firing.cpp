/*
 * Turns a tap into a shot. update() stores the tap and its screen position; the next
 * fixed_update() consumes it, casts a ray from the main camera and checks the colliders around the
 * hit point. Enemies get the gun or else the flame, office workers only the gun.
 */
#include "combat/player_firing.h"

#include "combat/flame_throw.h"
#include "combat/gun_fire.h"
#include "core/constants.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void PlayerFiring::update() {
  const auto& input = world().service<engine::Input>();
  if (input.get_mouse_button_down(0)) {
    // A press shows for one frame only, and a fixed step may not run in it, so it is kept here.
    latched_ = true;
    tapAt_ = input.mouse_position();
  }
}

void PlayerFiring::fixed_update() {
  const bool tapped = latched_;
  latched_ = false;
  if (!tapped || Constants::IsGamePause) {
    // The first step after the last tap starts the flame's 2 s.
    if (!is_invoking("StopFlame")) invoke("StopFlame", kFlameOut);
    return;
  }
  engine::Camera* cam = engine::Camera::main(world());
  if (!cam) return;
  const engine::Ray ray = cam->screen_point_to_ray(tapAt_);
  auto& physics = world().service<engine::PhysicsWorld>();
  engine::RaycastHit hit;
  if (!physics.raycast(ray.origin, ray.direction, kRayLength, hit)) return;
  for (engine::Collider* c : physics.overlap_sphere(hit.point, kPickRadius)) {
    engine::GameObject& target = c->game_object();
    // One enemy at most is attacked per tap, the first found in the sphere; firstkilled is set
    // again after the loop.
    if (target.tag() == Constants::MORLUN_TAG_ENEMY && firstkilled) {
      firstkilled = false;
      auto* gun = game_object().get<GunFire>();
      auto* flame = game_object().get<FlameThrow>();
      if (gun && gun->enabled()) {
        gun->OnGunFired(&target, false);
      } else if (flame && flame->enabled()) {
        // Faces the object the ray struck, which need not be the target; with y zeroed the turn
        // stays level.
        engine::Vec3 look = hit.collider->game_object().transform().position();
        look.y = 0;
        engine::Vec3 from = transform().position();
        from.y = 0;
        if ((look - from).sqr_length() > 1e-8f)
          transform().set_rotation(engine::Quat::look_rotation(look - from));
        // Drops a stop still pending from earlier, which would cut this flame short.
        cancel_invoke("StopFlame");
        flame->TriggerFlame(true);
      }
    } else if (target.tag() == "OfficeWorker") {
      if (auto* gun = game_object().get<GunFire>(); gun && gun->enabled())
        gun->OnGunFired(&target, true);
    }
  }
  firstkilled = true;
}

void PlayerFiring::StopFlame() {
  if (auto* flame = game_object().get<FlameThrow>(); flame && flame->enabled())
    flame->TriggerFlame(false);
}
