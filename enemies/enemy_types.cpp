/*
 * Drives scripted entries and attacks through animator triggers and timed calls. EnemyTypes runs
 * entry from start, which picks the move by kind; the skeleton and vampire moves then schedule
 * their second half by name through invoke, so those names must stay registered. The other two
 * classes stand alone: one sends a single trigger to listed guards, the other repeats an attack
 * for as long as it lives.
 */
#include "enemies/enemy_types.h"

#include "enemies/enemies_type.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

void show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->set_active(on);
}

}  // namespace

void EnemyTypes::register_methods(engine::MethodTable<EnemyTypes>& m) {
  m.add("SkeletonComeOutFromGround", &EnemyTypes::SkeletonComeOutFromGround);
  m.add("SkeletonTarget", &EnemyTypes::SkeletonTarget);
  m.add("BatsTransformToVampire", &EnemyTypes::BatsTransformToVampire);
  m.add("MoveMummies", &EnemyTypes::MoveMummies);
  m.add("MoveVampire", &EnemyTypes::MoveVampire);
}

void EnemyTypes::start() {
  start_routine(entry());
}

engine::Routine EnemyTypes::entry() {
  auto& random = world().random();
  // The kinds are tested one after another, not as alternatives: with two flags set, the second
  // waits its own 1 to 1.9 s after the first has begun.
  if (skeleton) {
    co_await engine::wait_seconds(random.range(1.0f, 1.9f));
    SkeletonComeOutFromGround();
    co_await engine::end_of_frame();
  }
  if (vampire) {
    co_await engine::wait_seconds(random.range(1.0f, 1.9f));
    MoveVampire();
    co_await engine::end_of_frame();
  }
  if (mummy) {
    co_await engine::wait_seconds(random.range(1.0f, 1.9f));
    MoveMummies();
  }
}

void EnemyTypes::walkToTarget() {
  if (agent && target) agent->set_destination(target->transform().position());
}

void EnemyTypes::SkeletonComeOutFromGround() {
  show(skeletonMesh, true);
  if (myAnimator) myAnimator->set_trigger("skeletonComeOut");
  // The walk begins 3 s after the climb is triggered, so the skeleton does not set off at once.
  invoke("SkeletonTarget", 3);
}

void EnemyTypes::SkeletonTarget() {
  walkToTarget();
}

void EnemyTypes::MoveVampire() {
  if (myAnimator) myAnimator->set_trigger("vampireWalk");
  walkToTarget();
  // The walk has already begun, so the change of shape 5 s later happens on the way or at the
  // target.
  invoke("BatsTransformToVampire", 5);
}

void EnemyTypes::BatsTransformToVampire() {
  show(vampireMesh, true);
  show(vampireLeftShoe, true);
  show(vampireRightShoe, true);
  show(bats, false);
}

void EnemyTypes::MoveMummies() {
  if (myAnimator) myAnimator->set_trigger("mummyWalk");
  walkToTarget();
}

void EnemyTypes::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag("enemyEnter")) world().destroy(&game_object());
}

void EnemiesComeOut::start() {
  for (auto& ref : enemies) {
    engine::GameObject* g = ref.get();
    if (!g) continue;
    auto* kind = g->get<EnemiesType>();
    // Entries that are empty, have no kind, or do not climb are passed over without stopping the
    // list.
    if (!kind || !kind->enemyComeOutOfGround) continue;
    if (auto* anim = g->get_in_children<engine::Animator>(true))
      anim->set_trigger("comeOutOfGround");
  }
}

void EnemyCinematicBehaviour::start() {
  if (!anim) anim = game_object().get_in_children<engine::Animator>(true);
  start_routine(swing());
}

engine::Routine EnemyCinematicBehaviour::swing() {
  for (;;) {
    if (anim) anim->set_trigger("TriggerAttack2");
    co_await engine::wait_seconds(world().random().range(0.5f, 2.0f));
  }
}
