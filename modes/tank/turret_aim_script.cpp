/*
 * Each frame ages the lock, then casts ahead; a hit on one of the three enemy tags renews the lock
 * and stores the target and its screen position. The marker is placed last, from that result. The
 * target is static, so all instances share it.
 */
#include "modes/tank/turret_aim_script.h"

#include "core/constants.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void TurretAimScript::start() {
  if (!MainCameraObject) MainCameraObject = engine::Camera::main(world());
}

void TurretAimScript::late_update() {
  targetRetireTime += world().time().delta_time();
  engine::RaycastHit hit;
  auto& physics = world().service<engine::PhysicsWorld>();
  if (physics.sphere_cast(transform().position(), 5, transform().forward(), 150, hit)) {
    engine::GameObject* g = hit.game_object();
    if (g && (g->compare_tag("EnemyTank") || g->compare_tag(Constants::MORLUN_TAG_SAM) ||
              g->compare_tag("LandTurret"))) {
      if (MainCameraObject)
        screenPos = MainCameraObject->world_to_screen_point(g->transform().position());
      targetRetireTime = 0;
      isTargeted = true;
      targetShip = g;
    }
  }
  // Anything but an enemy hit lets the timer run. At 0.06 seconds a frame and a limit of 0.2, the
  // fourth miss (0.24) drops the lock.
  if (targetRetireTime > resetTime) {
    targetRetireTime = 0;
    isTargeted = false;
  }
  if (isTargeted) {
    if (AimSprite) AimSprite->transform().set_local_position({screenPos.x, screenPos.y, 0});
  } else {
    if (AimSprite) AimSprite->transform().set_local_position({-200, 0, 0});
    targetShip.reset();
  }
}
