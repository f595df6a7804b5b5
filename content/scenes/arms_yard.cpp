#include "content/scenes/arms_yard.h"

#include "combat/body_part_hit_point_detect.h"
#include "combat/health_controller.h"
#include "content/layers.h"
#include "content/templates/firing_guard.h"
#include "content/templates/guard.h"
#include "content/templates/hero.h"
#include "content/templates/powers.h"
#include "content/templates/tap_gun.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/input/joystick.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"
#include "player/controller_3d_example.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

struct ArmsYardTemplates final : engine::Service {
  GameObject* hero = nullptr;
  GameObject* rig = nullptr;
  GameObject* guard = nullptr;
  GameObject* gunner = nullptr;
};

ArmsYardTemplates& templates(engine::World& world) {
  auto& k = world.service<ArmsYardTemplates>();
  if (k.hero) return k;
  k.hero = build_hero_template(world);
  k.rig = build_camera_rig_template(world);
  k.guard = build_guard_template(world);
  k.gunner = build_firing_guard_template(world);
  return k;
}

GameObject* block(engine::World& world, GameObject& parent, const char* name, const char* tag,
                  Vec3 centre, Vec3 size) {
  GameObject* g = world.create(name, &parent.transform());
  g->set_tag(tag);
  g->transform().set_position(centre);
  g->add<engine::BoxCollider>()->size = size;
  return g;
}

GameObject* place(engine::World& world, const GameObject& tmpl, const char* name, Vec3 at,
                  float yaw) {
  GameObject* g = world.instantiate(tmpl, at, engine::Quat::euler({0, yaw, 0}));
  g->set_name(name);
  return g;
}

// A standing figure with a humanoid skeleton and the damage table of its
// body parts: a head shot counts double, the chest a quarter more.
void add_practice_figure(engine::World& world, Vec3 at) {
  GameObject* figure = world.create("PracticeFigure");
  figure->transform().set_position(at);
  figure->add<engine::Animator>();
  using Bone = engine::Animator::HumanBone;
  const struct {
    Bone bone;
    Vec3 local;
  } bones[] = {{Bone::Hips, {0, 0.95f, 0}},          {Bone::Spine, {0, 1.15f, 0}},
               {Bone::Chest, {0, 1.4f, 0}},          {Bone::Head, {0, 1.7f, 0}},
               {Bone::LeftHand, {-0.5f, 1.1f, 0}},   {Bone::RightHand, {0.5f, 1.1f, 0}},
               {Bone::LeftFoot, {-0.15f, 0.05f, 0}}, {Bone::RightFoot, {0.15f, 0.05f, 0}}};
  for (const auto& b : bones) {
    GameObject* g = world.create(engine::Animator::bone_name(b.bone), &figure->transform());
    g->transform().set_local_position(b.local);
  }
  auto* table = figure->add<BodyPartHitPointDetect>();
  table->m_BodyPartMultiplier = {{Bone::Head, 2.0f}, {Bone::Chest, 1.25f}, {Bone::Hips, 1.0f}};
}

// The jet starts this far behind the hero: at its 100 u/s no frame lands it
// within the narrow release band over him.
constexpr float kJetBehind = 31;

}  // namespace

void build_arms_yard(engine::World& world) {
  ArmsYardTemplates& k = templates(world);
  setup_layers(world);

  // --- the yard: a floor to walk on, four outer walls, a thin wall and a door ---
  GameObject* yard = world.create("Yard");
  GameObject* floor = block(world, *yard, "Floor", "Untagged", {0, -0.5f, 0}, {40, 1, 40});
  floor->add<engine::NavMeshSource>(true);
  GameObject* walls = world.create("Walls", &yard->transform());
  walls->add<engine::NavMeshSource>(false);
  block(world, *walls, "NorthWall", "Wall", {0, 1.5f, 20}, {40, 3, 0.5f});
  block(world, *walls, "SouthWall", "Wall", {0, 1.5f, -20}, {40, 3, 0.5f});
  block(world, *walls, "EastWall", "Wall", {20, 1.5f, 0}, {0.5f, 3, 40});
  block(world, *walls, "WestWall", "Wall", {-20, 1.5f, 0}, {0.5f, 3, 40});
  block(world, *walls, "Wall", "Wall", {-6, 1.5f, 8}, {4, 3, 0.1f});
  block(world, *walls, "Door", "door", {6, 1.5f, 8}, {2, 3, 0.1f});
  world.service<engine::NavMesh>().bake(world);

  // --- the hero, his camera and the HUD's sticks --------------------------------
  GameObject* hud = world.create("ArmsHud");
  engine::Joystick::add_move_stick(*hud);
  GameObject* fireStick = world.create("FiringJoystick", &hud->transform());
  engine::Joystick::add_fire_stick(*fireStick);
  GameObject* hero = spawn_hero_with_rig(world, *k.hero, *k.rig);
  if (!hero) return;
  if (auto* controller = hero->get<Controller3DExample>()) controller->firingJoystick = fireStick;
  build_kill_hub(world);

  // --- the powers on their buttons; vaults and barrels to blow up ---------------
  add_powers(world, *hud, *hero, kJetBehind);
  add_vault(world, "Vault", {-12, 1, 0}, true);
  add_vault(world, "VaultBodiless", {-12, 1, 6}, false);
  add_exploding_barrel(world, "ExplodingBarrel", {12, 0.8f, 12});
  add_blast_barrel(world, "BlastBarrel", {-12, 0.8f, 12});
  add_effect_pools(world, *hud, *hero);
  add_gun_pickup(world, "GunPickup", "Gun", -3, -6);
  add_gun_pickup(world, "SpareGunPickup", "Gun", 3, -6);
  add_gun_pickup(world, "FlameThrowerPickup", "fireThrow", 0, -9);

  // --- guards and an office worker, asleep until a brain is switched on ---------
  place(world, *k.guard, "GuardA", {-1, 0, 5}, 180);
  place(world, *k.guard, "GuardB", {-0.5f, 0, 5.3f}, 180);
  place(world, *k.gunner, "Gunner", {3, 0, 12}, 180);
  GameObject* worker = world.create("Worker");
  worker->set_tag(Constants::MORLUN_TAG_CIVILIAN);
  worker->transform().set_position({10, 0, 4});
  auto* capsule = worker->add<engine::CapsuleCollider>();
  capsule->radius = 0.4f;
  capsule->height = 1.8f;
  capsule->center = {0, 0.9f, 0};
  worker->add<engine::Rigidbody>()->is_kinematic = true;
  auto* health = worker->add<HealthController>();
  health->health = 100;

  // --- a practice figure: bones only (no collider, so no round stops at it) ----
  add_practice_figure(world, {-8, 0, -14});
}

}  // namespace content
