/*
 * Builds the tank with its wheels, turret, muzzle and control schemes, and the rocket templates it
 * fires. The rockets come first, since build_tank takes them as pointers and stores them on
 * ShipController. That component is the hub: the wheels, the turret and the muzzle are handed to
 * it, and each scheme drives the tank through it.
 */
#include "content/templates/tank.h"

#include "combat/health_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/curve.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/tank/bullet.h"
#include "modes/tank/control_schemes.h"
#include "modes/tank/explosion.h"
#include "modes/tank/morlun_casualty.h"
#include "modes/tank/ship_controller.h"
#include "modes/tank/single_joy_stick_controller.h"
#include "modes/tank/turret_aim_script.h"

namespace content {

namespace {
using engine::GameObject;
using engine::Vec3;
using T = TankTuning;

engine::WheelCollider* wheel(engine::World& world, GameObject& hull, const char* name, Vec3 at) {
  GameObject* g = world.create(name, &hull.transform());
  g->transform().set_local_position(at);
  auto* w = g->add<engine::WheelCollider>();
  w->radius = T::wheelRadius;
  w->mass = 40;
  w->spring = 60000;
  w->damper = 7000;
  return w;
}
}  // namespace

// Each call makes its own explosion template, named after the rocket: "Rocket" gives
// "RocketExplosion". Straight and guided rockets can therefore be tuned apart, and `damage` is the
// only value the caller chooses.
GameObject* build_rocket_template(engine::World& world, const char* name, float damage) {
  GameObject* blast = world.create_template(std::string(name) + "Explosion");
  auto* ex = blast->add<Explosion>();
  ex->duration = 0.6f;
  ex->animationCurve = engine::AnimationCurve::ease_in_out(0, 0, 1, 1);

  GameObject* rocket = world.create_template(name);
  auto* b = rocket->add<Bullet>();
  b->explosionPrefab = blast;
  b->shootDistance = T::rocketRange;
  b->shootSpeed = T::rocketSpeed;
  b->damage = damage;
  return rocket;
}

GameObject* build_tank(engine::World& world, const char* name, GameObject* rocket,
                       GameObject* guidedRocket) {
  GameObject* root = world.create(name);
  root->set_tag("PlayerTank");
  // Switched off before any part is added, so the tank is fully wired by the time the caller
  // activates it.
  root->set_active(false);
  auto* body = root->add<engine::Rigidbody>();
  body->mass = T::mass;
  body->drag = 0.3f;
  body->angular_drag = 2;
  auto* hull = root->add<engine::BoxCollider>();
  hull->size = {T::hullWidth, T::hullHeight, T::hullLength};
  auto* health = root->add<HealthController>();
  health->characterType = HealthController::ObjectType::PLAYER;
  auto* engineSound = root->add<engine::AudioSource>();
  engineSound->play_on_awake = false;
  engineSound->clip = engine::make_clip("GuidedLaunch", 1.2f);

  auto* ship = root->add<ShipController>();
  // With the hull 3 x 1.2 x 5 this gives x = 1.4, y = -0.6 and z = 1.9: wheels just inside the
  // sides, level with the hull's underside and 0.6 short of each end. Negative x is left and
  // positive z is front.
  const float x = T::hullWidth / 2 - 0.1f, y = -T::hullHeight / 2, z = T::hullLength / 2 - 0.6f;
  ship->leftFront = wheel(world, *root, "LeftFront", {-x, y, z});
  ship->leftMiddle = wheel(world, *root, "LeftMiddle", {-x, y, 0});
  ship->leftBack = wheel(world, *root, "LeftBack", {-x, y, -z});
  ship->rightFront = wheel(world, *root, "RightFront", {x, y, z});
  ship->rightMiddle = wheel(world, *root, "RightMiddle", {x, y, 0});
  ship->rightBack = wheel(world, *root, "RightBack", {x, y, -z});

  GameObject* turret = world.create("Turret", &root->transform());
  turret->transform().set_local_position({0, T::turretHeight, 0});
  turret->add<TurretAimScript>();
  GameObject* muzzle = world.create("Muzzle", &turret->transform());
  // A child of the turret, so it turns with it. It ends up 0.9 - 0.5 = 0.4 above the hull's middle
  // and 2.8 ahead, 0.3 past the hull's front when the turret faces forward.
  muzzle->transform().set_local_position({0, T::muzzleDrop, T::muzzleLength});
  ship->toFollow = turret;
  ship->muzzle = muzzle;
  ship->rocketPrefab = rocket;
  ship->guidedRocketPrefab = guidedRocket;

  // The schemes, each switched on by TmpJoyControl.
  auto* one = root->add<SingleJoyStickController>();
  one->Tank = ship;
  one->TankBody = root;
  root->add<DoubleJoyStickController>()->Tank = ship;
  root->add<touchController>()->Tank = ship;
  root->add<KeyBoardController>()->Tank = ship;
  // All four drive the same ShipController, so none may start enabled. The casts give the list one
  // element type. A new scheme must be added here as well, or it would not be switched off.
  for (engine::Component* scheme :
       {static_cast<engine::Component*>(one),
        static_cast<engine::Component*>(root->get<DoubleJoyStickController>()),
        static_cast<engine::Component*>(root->get<touchController>()),
        static_cast<engine::Component*>(root->get<KeyBoardController>())})
    scheme->set_enabled(false);
  root->add<MorlunCasualty>();
  return root;
}

}  // namespace content
