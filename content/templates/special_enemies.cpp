/*
 * Builds the special enemies as templates, in two ways. The bat, the vampire, the ghost, the
 * skeleton and the mummy start from build_guard_template and change or add a few parts, so a
 * change to the common guard reaches them all. The tutorial guard and the coffin vampire are put
 * together from single components, and such a change reaches them only through GuardTuning and the
 * shared helpers. References between parts are set here, by pointer, once the parts exist.
 */
#include "content/templates/special_enemies.h"

#include "combat/health_controller.h"
#include "content/templates/guard.h"
#include "content/templates/template_parts.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/bats_spawning.h"
#include "enemies/enemies_type.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_gun_fire.h"
#include "enemies/enemy_petrol.h"
#include "enemies/enemy_shooting.h"
#include "enemies/enemy_sight_detection.h"
#include "enemies/enemy_types.h"
#include "enemies/ghost_air_movement.h"
#include "enemies/tutorial_ai.h"
#include "enemies/vampire_coffin.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite_renderer.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

}  // namespace

GameObject* build_tutorial_guard_template(engine::World& world) {
  GameObject* guard = world.create_template("TutorialGuard");
  guard->set_tag(Constants::MORLUN_TAG_ENEMY);
  auto* anim = guard->add<engine::Animator>();
  anim->set_controller("guard.json");
  auto* agent = add_standing_agent(*guard, GuardTuning::bodyRadius);
  agent->speed = 1.2f;
  agent->stopping_distance = GuardTuning::stoppingDistance;
  // Kinematic, so forces and collisions do not push the guard about and the agent is left to move
  // it.
  guard->add<engine::Rigidbody>()->is_kinematic = true;
  add_standing_capsule(*guard, GuardTuning::bodyRadius);
  auto* health = guard->add<HealthController>();
  health->health = GuardTuning::health;
  health->characterType = HealthController::ObjectType::ENEMY;
  auto* patrol = guard->add<EnemyPetrol>();
  patrol->turningStay = GuardTuning::patrolPause;
  // Only the component is switched off; its settings stay, and the sight volume below already
  // points at it.
  patrol->set_enabled(false);
  guard->add<EnemyController>();
  guard->add<EnemyGunFire>();

  auto* brain = guard->add<tutorialAI>();
  brain->Anim = anim;
  brain->PrimaryTarget_Tag = Constants::MORLUN_TAG_PLAYER;
  brain->isEnabled = true;
  brain->shambleSpeed = GuardTuning::chaseSpeed;
  brain->AttackThreshold = GuardTuning::attackReach;

  // The box is 6 deep and centred 3.5 ahead, so it covers 0.5 to 6.5 in front of the guard, and 0
  // to 2 in height. Starting ahead of the origin keeps it off the guard's middle.
  GameObject* sight = child_at(world, *guard, "SightVolume", {0, 1, 3.5f});
  auto* volume = sight->add<engine::BoxCollider>();
  volume->is_trigger = true;
  volume->size = {3, 2, 6};
  sight->add<enemySightDetection>()->petrol = patrol;
  GameObject* eye = child_at(world, *guard, "Eye", {0, 1.6f, 0.45f});
  brain->RayCastPositions = {eye};
  GameObject* cone = child_at(world, *guard, "lineofsight", {0, 0.05f, 2});
  cone->add<engine::SpriteRenderer>()->sprite = "SightCone";
  brain->lineofsight = cone;
  // The muzzle, clear of the guard's own capsule, along its forward.
  GameObject* gun = child_at(world, *guard, "Gun", {0.2f, 1.3f, 0.5f});
  // The script sits on the muzzle object and names that same object as GunPos, so moving this
  // child moves the point of fire.
  gun->add<EnemyShooting>()->GunPos = gun;
  return guard;
}

// A guard at half scale with a narrower agent and capsule. The parts are looked up and changed
// only if the guard template has them, so a missing one is skipped.
GameObject* build_bat_template(engine::World& world) {
  GameObject* bat = build_guard_template(world);
  bat->set_name("Bat");
  bat->transform().set_local_scale({0.5f, 0.5f, 0.5f});
  if (auto* agent = bat->get<engine::NavMeshAgent>()) agent->radius = 0.25f;
  if (auto* capsule = bat->get<engine::CapsuleCollider>()) capsule->radius = 0.25f;
  // A bat comes after the mission start: it thinks from the moment it is made.
  if (auto* brain = bat->get<AIController>()) brain->set_enabled(true);
  return bat;
}

// The template keeps a pointer to `bat`, so that template has to be built first and outlive this
// one. EnemiesType and HealthController are used without a null check: the guard template must go
// on carrying both.
GameObject* build_vampire_template(engine::World& world, GameObject& bat) {
  GameObject* vampire = build_guard_template(world);
  vampire->set_name("Vampire");
  vampire->get<EnemiesType>()->isVampire = true;
  vampire->get<HealthController>()->batsCloud = child_at(world, *vampire, "BatsCloud", {0, 1, 0});
  // The cloud is created active, then found again by name and switched off, so the name here must
  // match the one in the line above.
  vampire->transform().find("BatsCloud")->game_object().set_active(false);
  vampire->add<BatsSpawning>()->Bat = &bat;
  return vampire;
}

// The coffin is the root, with the door, the vampire and the bats' particles as its children.
// VampireCoffin on the root gets a pointer to each part it works with, so all of them are made
// before it is filled in.
GameObject* build_coffin_vampire_template(engine::World& world) {
  GameObject* coffin = world.create_template("Coffin");
  coffin->add<engine::BoxCollider>()->size = {1, 0.6f, 2.2f};
  GameObject* door = child_at(world, *coffin, "CoffinDoor", {0.5f, 0.35f, 0});
  door->add<engine::BoxCollider>()->size = {0.05f, 0.05f, 2.2f};
  GameObject* vampire = child_at(world, *coffin, "Vampire", {0, 0.1f, 0});
  auto* anim = vampire->add<engine::Animator>();
  anim->set_controller("guard.json");
  add_standing_capsule(*vampire, GuardTuning::bodyRadius);
  vampire->add<HealthController>()->health = GuardTuning::health;
  vampire->add<EnemiesType>()->isVampire = true;
  auto* brain = vampire->add<AIController>();
  // Two separate switches: isEnabled is the brain's own flag and is already on, while set_enabled
  // below turns off the component. Waking the vampire therefore takes only the component's switch.
  brain->isEnabled = true;
  brain->Anim = anim;
  brain->set_enabled(false);  // wakes when it has walked out
  GameObject* bar = child_at(world, *vampire, "HealthBar", {0, 2.1f, 0});
  bar->set_active(false);
  GameObject* sight = child_at(world, *vampire, "Sight", {0, 0.05f, 2});
  sight->set_active(false);
  // Hangs on the coffin and not on the vampire, so it stays behind when the vampire walks out.
  GameObject* bats = child_at(world, *coffin, "BatsParticle", {0, 1, 0});
  bats->set_active(false);
  auto* c = coffin->add<VampireCoffin>();
  c->Vampire = vampire;
  c->vampireAnimator = anim;
  c->coffinDoor = door;
  c->vampireAi = brain;
  c->vampireHealthBar = bar;
  c->vampireSight = sight;
  c->batsParticle = bats;
  // At 60 frames a second the door's blend needs some 270 steps to come
  // within a degree of its angle; 200 would leave it at about 87.
  c->timer = 400;
  return coffin;
}

// Adds the floating to an ordinary guard; the two limits bound its height, and the lower must stay
// below the upper.
GameObject* build_ghost_template(engine::World& world) {
  GameObject* ghost = build_guard_template(world);
  ghost->set_name("Ghost");
  auto* air = ghost->add<GhostAirMovement>();
  air->lowerLimit = 0.3f;
  air->upperLimit = 1.8f;
  return ghost;
}

namespace {

// Makes both kinds from one flag, so exactly one of skeleton and mummy is set, and EnemiesType
// agrees with EnemyTypes. With true, isSkeleton and enemyComeOutOfGround are on and isMummy and
// MummyClothRemove off; with false it is the other way round.
GameObject* risen(engine::World& world, const char* name, bool skeleton) {
  GameObject* g = build_guard_template(world);
  g->set_name(name);
  auto* kind = g->get<EnemiesType>();
  kind->isSkeleton = skeleton;
  kind->isMummy = !skeleton;
  kind->MummyClothRemove = !skeleton;
  kind->enemyComeOutOfGround = skeleton;
  auto* entry = g->add<EnemyTypes>();
  entry->skeleton = skeleton;
  entry->mummy = !skeleton;
  entry->mySelf = g;
  entry->myAnimator = g->get<engine::Animator>();
  entry->agent = g->get<engine::NavMeshAgent>();
  if (skeleton) {
    // Only a skeleton gets this mesh, and it starts hidden; for a mummy skeletonMesh keeps its
    // default.
    GameObject* mesh = child_at(world, *g, "SkeletonMesh", {0, 0, 0});
    mesh->set_active(false);
    entry->skeletonMesh = mesh;
  }
  return g;
}

}  // namespace

GameObject* build_skeleton_template(engine::World& world) {
  return risen(world, "Skeleton", true);
}

GameObject* build_mummy_template(engine::World& world) {
  return risen(world, "Mummy", false);
}

}  // namespace content
