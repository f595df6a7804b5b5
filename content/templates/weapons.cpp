/*
 * Assembles the bullet and shell templates, registers two hit effects by resource name, and fits a
 * gun object with its sound and FireController. add_gun joins them: it registers the effects,
 * fetches or builds the two templates kept in the world's WeaponTemplates service, and hands them
 * to the controller. Guns of one world therefore share the same bullet and shell, while speed and
 * damage are set per gun.
 */
#include "content/templates/weapons.h"

#include "combat/blood_splat_script.h"
#include "combat/bullet_check.h"
#include "combat/bullet_controller.h"
#include "combat/explosion_timer.h"
#include "combat/fire_controller.h"
#include "combat/timed_removers.h"
#include "content/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using engine::GameObject;

// Templates shared by every gun of a world, built on first use.
struct WeaponTemplates final : engine::Service {
  GameObject* bullet = nullptr;
  GameObject* shell = nullptr;
};

GameObject* burst(engine::World& world, const char* name, float life) {
  GameObject* t = world.create_template(name);
  auto* p = t->add<engine::ParticleSystem>();
  p->loop = false;
  p->duration = life;
  p->start_lifetime = life;
  return t;
}

}  // namespace

GameObject* build_bullet_template(engine::World& world) {
  // Both builders can be called on their own, so each sets up the layers before it uses a layer
  // number.
  setup_layers(world);
  GameObject* t = world.create_template("Bullet");
  t->set_tag("Bullets");
  t->set_layer(kBulletsLayer);
  auto* ball = t->add<engine::SphereCollider>();
  ball->radius = GunTuning::bulletRadius;
  auto* body = t->add<engine::Rigidbody>();
  body->use_gravity = false;
  // A round weighs next to nothing beside a body: at full weight each hit
  // shoved the hero off his feet at 13 m/s and he slid on into the walls.
  body->mass = GunTuning::bulletMass;
  body->constraints = engine::RigidbodyConstraints::FreezeRotation;
  // The round is 0.1 m across but moves 0.8 m a step at 40 u/s, so tests at the step positions
  // alone would skip most of its path.
  body->collision_detection = engine::CollisionDetection::Continuous;
  // The gun sets the flight speed; the constant force adds nothing on top.
  t->add<engine::ConstantForce>();
  t->add<BulletController>()->IsBullet = true;

  GameObject* round = world.create("Body", &t->transform());
  round->set_layer(kBulletsLayer);
  round->add<engine::MeshRenderer>();
  GameObject* check = world.create("Check", &t->transform());
  check->set_layer(kBulletsLayer);
  auto* sensor = check->add<engine::SphereCollider>();
  sensor->is_trigger = true;
  // Twice 0.05 gives 0.1, so the sensor reaches 0.05 beyond the solid sphere on every side and can
  // overlap a surface before the sphere touches it.
  sensor->radius = GunTuning::bulletRadius * 2;
  check->add<BulletCheck>()->body = round;
  return t;
}

GameObject* build_shell_template(engine::World& world) {
  setup_layers(world);
  GameObject* t = world.create_template("Shell");
  t->set_layer(kShellsLayer);
  t->add<engine::BoxCollider>()->size = {0.02f, 0.02f, 0.05f};
  t->add<engine::Rigidbody>()->mass = 0.01f;
  t->add<engine::MeshRenderer>();
  t->add<DestroyShells>();
  return t;
}

void register_weapon_resources(engine::World& world) {
  auto& resources = world.service<engine::Resources>();
  // One name stands for both effects, because they are registered together. Registering the blood
  // splat elsewhere first would leave the bullet impact out.
  if (resources.has_template(BulletController::kBloodSplat)) return;
  resources.register_template(BulletController::kBloodSplat, [](engine::World& w) {
    GameObject* t = burst(w, "BloodSplat", 1);
    t->add<explosionScript>()->timeOut = 1;
    return t;
  });
  resources.register_template(BulletController::kBulletImpact, [](engine::World& w) {
    GameObject* t = burst(w, "BulletImpact", 2);
    t->add<DestroyBulletImpact>();
    return t;
  });
}

FireController* add_gun(engine::World& world, GameObject& gun, float speed, float damage) {
  register_weapon_resources(world);
  auto& k = world.service<WeaponTemplates>();
  // Built for the first gun of the world and reused by later ones; null means not built yet.
  if (!k.bullet) k.bullet = build_bullet_template(world);
  if (!k.shell) k.shell = build_shell_template(world);
  auto* sound = gun.add<engine::AudioSource>();
  sound->clip = engine::make_clip("GunFire", 0.2f);
  sound->loop = true;
  sound->play_on_awake = false;
  auto* fc = gun.add<FireController>();
  fc->firingSound = sound;
  fc->bulletSpeed = speed;
  fc->damage = damage;
  fc->rocketConstant = k.bullet;
  fc->shell = k.shell;
  // A child of the gun, so the ejection point follows its movement and turning.
  GameObject* port = world.create("ShellPos", &gun.transform());
  port->transform().set_local_position({0.05f, 0.05f, -0.1f});
  fc->shellPos = port;
  return fc;
}

}  // namespace content
