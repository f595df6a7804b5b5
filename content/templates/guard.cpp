/*
 * Assembles the enemy guard, the hub that holds the drop templates and the hero's heat meter, by
 * creating objects, adding components and storing pointers between them. In the guard, the kind
 * record, animator, health and patrol come early because the brain, the start pose or the
 * children's scripts are handed pointers to them. The brain and the patrol start switched off, so
 * a fresh copy waits for other code to wake it. The firing guard is built on top of the finished
 * guard and relies on the components added here.
 */
#include "content/templates/guard.h"

#include "content/layers.h"

#include "combat/health_controller.h"
#include "combat/weapon_collider_handler.h"
#include "combat/weapon_collision_check.h"
#include "content/templates/template_parts.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down.h"
#include "enemies/cool_down_enemy_script.h"
#include "enemies/enemies_type.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_defualt_animation.h"
#include "enemies/enemy_petrol.h"
#include "enemies/enemy_sight_detection.h"
#include "enemies/kill_bonus_manager.h"
#include "enemies/super_move_follow.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite_renderer.h"
#include "level_content/bonus.h"
#include "level_content/move_to_idle_position.h"
#include "level_content/tutorial_enemy_catch.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// Builds one drop as a template with a trigger ball of 0.5 m. Name and tag are separate because
// the three gifts share the tag "gift" yet keep their own names.
GameObject* pickup(engine::World& world, const char* name, const char* tag, Bonus::BonusType kind) {
  GameObject* g = world.create_template(name);
  g->set_tag(tag);
  auto* zone = g->add<engine::SphereCollider>();
  zone->is_trigger = true;
  zone->radius = 0.5f;
  auto* bonus = g->add<Bonus>();
  bonus->bonusType = kind;
  return g;
}

}  // namespace

GameObject* build_guard_template(engine::World& world) {
  GameObject* guard = world.create_template("Guard");
  guard->set_tag(Constants::MORLUN_TAG_ENEMY);

  auto* kind = guard->add<EnemiesType>();
  // The same stopping distance goes to the agent below; a change to one needs the other, as the
  // firing guard does for its own value.
  kind->NavAgentStoppingDistance = GuardTuning::stoppingDistance;
  kind->AttackThreshHold = GuardTuning::attackReach;
  kind->Shamble = GuardTuning::chaseSpeed;

  auto* voice = guard->add<engine::AudioSource>();
  voice->play_on_awake = false;
  auto* anim = guard->add<engine::Animator>();
  anim->set_controller("guard.json");
  auto* agent = add_standing_agent(*guard, GuardTuning::bodyRadius);
  // Slower than the chase speed of 2 held in the kind record, so the agent starts at a walking
  // pace.
  agent->speed = 1.2f;
  agent->stopping_distance = GuardTuning::stoppingDistance;
  // A kinematic body that the agent carries: it never sleeps, so the weapon
  // box it holds meets a hero who stands still.
  guard->add<engine::Rigidbody>()->is_kinematic = true;
  // Kept in a variable because the weapon's hit check needs it at the end of this function.
  auto* capsule = add_standing_capsule(*guard, GuardTuning::bodyRadius);

  auto* health = guard->add<HealthController>();
  health->health = GuardTuning::health;
  health->characterType = HealthController::ObjectType::ENEMY;
  health->canGiveBonus = true;

  auto* patrol = guard->add<EnemyPetrol>();
  patrol->turningStay = GuardTuning::patrolPause;
  // Added although switched off, so that the sight volume below has a patrol to point at.
  patrol->set_enabled(false);
  guard->add<MoveToIdlePosition>()->set_enabled(false);  // woken by a bribe
  guard->add<EnemyController>();
  auto* weapons = guard->add<weaponColliderHandler>();

  auto* brain = guard->add<AIController>();
  // This flag is the brain's own and is separate from the component switch: the flag is already on
  // while set_enabled(false) below holds the component back.
  brain->isEnabled = true;
  brain->RaycastSightDistance = GuardTuning::sightDistance;
  brain->enemyType = kind;
  brain->Anim = anim;
  brain->holdSound = engine::make_clip("GuardAlert", 1.2f);
  // The firing guard replaces this with fire.
  brain->type = AIController::animationType::rod;
  brain->set_enabled(false);  // woken by the mission start

  // --- start pose: copied in from the placement, played at mission start ----
  auto* pose = guard->add<EnemyDefualtAnimation>();
  pose->anim = anim;
  pose->AI = brain;
  // --- end of start pose ----------------------------------------------------

  // --- children ----------------------------------------------------------------
  setup_layers(world);
  GameObject* sensor = child_at(world, *guard, "Cool Down Sensor", {0, 0.9f, 0});
  sensor->set_tag(Constants::TAGS::CoolDownEnemy);
  sensor->set_layer(kSensorsLayer);
  auto* sensorBall = sensor->add<engine::SphereCollider>();
  sensorBall->is_trigger = true;
  sensorBall->radius = 0.3f;
  auto* sensorScript = sensor->add<CoolDownEnemyScript>();
  sensorScript->EnemyAI = brain;
  sensorScript->EnemyHC = health;

  // The sight volume: what lies ahead of the guard, out to half the sight ray.
  GameObject* sight = child_at(world, *guard, "SightVolume", {0, 1, 3.5f});
  sight->set_layer(kSensorsLayer);
  auto* volume = sight->add<engine::BoxCollider>();
  volume->is_trigger = true;
  // Centred 3.5 m ahead and 6 m deep, the box covers 0.5 to 6.5 m in front of him and 1.5 m to
  // either side. With its centre 1 m up, it spans heights 0 to 2.
  volume->size = {3, 2, 6};
  sight->add<enemySightDetection>()->petrol = patrol;

  // Level 2's catch volume: the fight lesson counts the hero walking into it.
  // Its collider stays off on every other level.
  GameObject* catchZone = child_at(world, *guard, "tutorialCollider", {0, 1, 0});
  catchZone->set_layer(kSensorsLayer);
  auto* catchBall = catchZone->add<engine::SphereCollider>();
  catchBall->is_trigger = true;
  catchBall->radius = 2.5f;
  catchBall->set_enabled(false);
  catchZone->add<tutorialEnemyCatch>();
  // The super-move lesson's walk to the hero, switched on only by that lesson.
  auto* follower = guard->add<superMoveFollow>();
  follower->set_enabled(false);
  // The follower sits on the root, not on the catch volume, and health gets the pointer while the
  // component is still off.
  health->superfollow = follower;

  // Just outside the capsule so the ray starts clear of the guard's own body.
  GameObject* eye = child_at(world, *guard, "Eye", {0, 1.6f, 0.45f});
  // The eye is 0.45 m ahead and the capsule's radius is 0.4, which leaves 5 cm of clearance. A
  // wider body needs the eye moved forward too.
  brain->RayCastPositions = {eye};

  GameObject* cone = child_at(world, *guard, "lineofsight", {0, 0.05f, 2});
  auto* sprite = cone->add<engine::SpriteRenderer>();
  sprite->sprite = "SightCone";
  sprite->color = {1, 1, 1, 0.3f};
  brain->lineofsight = cone;

  // The point lies 0.8 m behind him, the sum of two 0.4 m body radii, so a hero standing there
  // touches him without overlapping.
  brain->KillPosition = child_at(world, *guard, "KillPosition", {0, 0, -0.8f});

  // Depth is 1.3 - 0.2 = 1.1 m, and the centre goes to 0.2 + 0.55 = 0.75 m, so the box runs
  // exactly from weaponNear to weaponFar. Moving either constant shifts both size and centre.
  const float reach = GuardTuning::weaponFar - GuardTuning::weaponNear;
  GameObject* weapon =
      child_at(world, *guard, "Weapon", {0, 1.0f, GuardTuning::weaponNear + reach / 2});
  auto* box = weapon->add<engine::BoxCollider>();
  box->size = {0.5f, 0.5f, reach};
  auto* hit = weapon->add<WeaponCollisionCheck>();
  // The box starts 0.2 m ahead, inside his own 0.4 m capsule, so the hit check is told which
  // collider is his.
  hit->self = capsule;
  hit->hitDamage = hit->totalHitDamage = GuardTuning::weaponDamage;
  hit->canHit = true;
  hit->enemyAttack = true;
  // The handler was added before the weapon existed, so its list is filled here.
  weapons->weapons = {weapon};
  return guard;
}

// The hub itself is a live object made with create, while what it holds are templates made with
// create_template.
GameObject* build_kill_hub(engine::World& world) {
  GameObject* hubObject = world.create("KillBonusManager");
  hubObject->set_tag(Constants::Kill_BONUS_MANAGER);
  auto* hub = hubObject->add<KillBonusManager>();
  hub->cashBonus = pickup(world, "CashBonus", "CashBonus", Bonus::BonusType::CASH);
  hub->healthBonus = pickup(world, "HealthBonus", "HealthBonus", Bonus::BonusType::HEALTH);
  hub->TimeBonus = pickup(world, "TimeBonus", "TimeBonus", Bonus::BonusType::TIME);
  // The gifts repeat the cash, health and time kinds under a shared tag; the drops after them
  // carry the kind NONE and differ by name and tag.
  hub->gift1 = pickup(world, "Gift1", "gift", Bonus::BonusType::CASH);
  hub->gift2 = pickup(world, "Gift2", "gift", Bonus::BonusType::HEALTH);
  hub->gift3 = pickup(world, "Gift3", "gift", Bonus::BonusType::TIME);
  hub->key = pickup(world, "Key", "Key", Bonus::BonusType::NONE);
  hub->card = pickup(world, "LaserCard", "LaserCard", Bonus::BonusType::NONE);
  hub->Gun = pickup(world, "GunPickup", "GunPickup", Bonus::BonusType::NONE);
  hub->Uniform = pickup(world, "Uniform", "Uniform", Bonus::BonusType::NONE);
  // The two effects are bare templates, without the trigger or Bonus that pickup adds.
  hub->HolyEffect = world.create_template("HolyEffect");
  hub->Cyclone = world.create_template("Cyclone");
  return hubObject;
}

// Expects the moving character object, since the meter becomes its child and travels with it.
// Nothing checks for an existing meter, so a second call adds a second one.
GameObject* attach_heat_meter(engine::World& world, GameObject& hero) {
  GameObject* meter = world.create("CoolDown", &hero.transform());
  meter->set_layer(engine::kIgnoreRaycastLayer);
  meter->transform().set_local_position({0, 0.9f, 0});
  auto* sphere = meter->add<engine::SphereCollider>();
  sphere->is_trigger = true;
  auto* heat = meter->add<CoolDown>();
  // The component receives its own sphere, whose radius is left unset here, and the hero it
  // belongs to.
  heat->col = sphere;
  heat->player = &hero;
  return meter;
}

}  // namespace content
