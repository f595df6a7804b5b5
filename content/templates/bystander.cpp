#include "content/templates/bystander.h"

#include "combat/health_controller.h"
#include "content/templates/template_parts.h"
#include "core/constants.h"
#include "enemies/civilian.h"
#include "enemies/civilian_ai.h"
#include "enemies/civilian_petrol.h"
#include "enemies/follow_player.h"
#include "enemies/inmates.h"
#include "enemies/rando_civillian_movement.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using engine::GameObject;

// What every person of the level stands on: an animator on the shared
// controller, an agent switched off until the copy is placed, and a capsule.
GameObject* person(engine::World& world, const char* name, const char* tag, float speed) {
  GameObject* p = world.create_template(name);
  p->set_tag(tag);
  p->add<engine::Animator>()->set_controller("bystander.json");
  auto* agent = add_standing_agent(*p, BystanderTuning::bodyRadius);
  agent->speed = speed;
  agent->set_enabled(false);
  add_standing_capsule(*p, BystanderTuning::bodyRadius);
  return p;
}

}  // namespace

GameObject* build_bystander_template(engine::World& world) {
  GameObject* b = person(world, "Bystander", Constants::MORLUN_TAG_CIVILIAN.c_str(),
                         BystanderTuning::walkSpeed);
  auto* voice = b->add<engine::AudioSource>();
  voice->play_on_awake = false;
  voice->clip = engine::make_clip("HelpCry", 1.5f);
  auto* health = b->add<HealthController>();
  health->health = BystanderTuning::health;
  health->characterType = HealthController::ObjectType::ENEMY;
  b->add<CivilianPetrol>()->set_enabled(false);  // handed its beat after the briefing
  auto* ai = b->add<CivilianAI>();
  ai->help = voice;
  return b;
}

GameObject* build_wife_template(engine::World& world) {
  GameObject* w =
      person(world, "Wife", Constants::MORLUN_TAG_FAMILY.c_str(), BystanderTuning::wifeSpeed);
  auto* agent = w->get<engine::NavMeshAgent>();
  agent->stopping_distance = BystanderTuning::wifeStoppingDistance;
  // A body the agent carries, so doors and the death trigger meet her; off
  // kinematic (after a door) it must neither fall nor tip over.
  auto* body = w->add<engine::Rigidbody>();
  body->is_kinematic = true;
  body->use_gravity = false;
  body->constraints =
      engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation;
  w->add<Civilian>()->set_enabled(false);  // woken by the mission start
  return w;
}

GameObject* build_companion_template(engine::World& world) {
  GameObject* c =
      person(world, "Companion", Constants::MORLUN_TAG_CIVILIAN.c_str(), follow_player::kSpeed);
  // The trigger the hero touches to be followed (CollideAndFollow).
  auto* reach = c->add<engine::SphereCollider>();
  reach->is_trigger = true;
  reach->radius = 1.2f;
  reach->center = {0, 0.9f, 0};
  c->add<follow_player>();
  return c;
}

GameObject* build_office_worker_template(engine::World& world) {
  GameObject* w = person(world, "OfficeWorker", Constants::MORLUN_TAG_CIVILIAN.c_str(),
                         BystanderTuning::panicSpeed);
  auto* voice = w->add<engine::AudioSource>();
  voice->play_on_awake = false;
  auto* worker = w->add<randoCivillianMovement>();
  worker->hitSound = engine::make_clip("WorkerHit", 0.4f);
  worker->DeathSound = engine::make_clip("WorkerDeath", 1.2f);
  return w;
}

GameObject* build_inmate_cell_template(engine::World& world) {
  GameObject* cell = world.create_template("InmateCell");
  GameObject* door = world.create("CellDoor", &cell->transform());
  door->transform().set_local_position({0, 1.2f, 1.2f});
  door->add<engine::BoxCollider>()->size = {1.6f, 2.4f, 0.1f};
  auto* hinge = door->add<engine::Rigidbody>();
  hinge->use_gravity = false;
  GameObject* inmate = world.create("Inmate", &cell->transform());
  inmate->add<engine::Animator>()->set_controller("bystander.json");
  inmate->add<Inmates>()->door = door;
  // Hidden until the prison's controller picks this one to be shown.
  inmate->set_active(false);
  return cell;
}

}  // namespace content
