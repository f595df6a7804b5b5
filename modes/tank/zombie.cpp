/*
 * A walker heads for the player's tank, attacks when close and staggers when hit. Zombie decides
 * the state from the distance left and from hits; ZombieAnimationHandler turns the state into a
 * clip and blends to it. The handler's `currAnim` links the two: a hit reads it to know what to
 * return to afterwards.
 */
#include "modes/tank/zombie.h"

#include "combat/health_controller.h"

#include "engine/animation/legacy_animation.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {
// A clip to blend to and the blend time in seconds; attacks, hits and falls use a short one so
// that they start sharply.
struct Clip {
  const char* name;
  float fade;
};
}  // namespace

void ZombieAnimationHandler::register_methods(engine::MethodTable<ZombieAnimationHandler>& m) {
  m.add("recoverHit", &ZombieAnimationHandler::recoverHit);
}

engine::LegacyAnimation* ZombieAnimationHandler::clips() const {
  return game_object().get_in_children<engine::LegacyAnimation>();
}

void ZombieAnimationHandler::playAnimation(AnimState state) {
  playAnimation(static_cast<int>(state));
}

void ZombieAnimationHandler::playAnimation(int state) {
  // Recorded before any early return, so it holds the last state asked for even when no clip was
  // started.
  currAnim = state;
  engine::LegacyAnimation* anim = clips();
  if (!anim) return;
  Clip clip{nullptr, 0.3f};
  switch (static_cast<AnimState>(state)) {
    case AnimState::Walk:
      clip = {"walk", 0.3f};
      break;
    case AnimState::Running:
      clip = {"run", 0.3f};
      break;
    case AnimState::Attack:
      // Picks one of the two attacks at random, about evenly.
      clip = {world().random().range(0, 100) > 50 ? "attack1" : "attack2", 0.1f};
      break;
    case AnimState::Hit: {
      // Hits in quick succession switch clips: while "hit1" plays the next one uses "hit2". With
      // both still blending, the new hit starts nothing.
      bool one = anim->is_playing("hit1"), two = anim->is_playing("hit2");
      if (one && two) return;
      clip = {one ? "hit2" : "hit1", 0.1f};
      break;
    }
    case AnimState::Die:
      clip = {"fallBack", 0.1f};
      break;
    case AnimState::Idle:
      clip = {"idle", 0.3f};
      break;
    case AnimState::Shamble:
      clip = {"shamble", 0.3f};
      break;
    case AnimState::FallToFace:
      clip = {"fallToFace", 0.1f};
      break;
    case AnimState::Crawl:
      clip = {"crawl", 0.1f};
      break;
    case AnimState::Stand:
      clip = {"standUp", 0.3f};
      break;
    default:
      return;
  }
  // Asking again for a clip that is already playing does not restart it.
  if (!anim->is_playing(clip.name)) anim->cross_fade(clip.name, clip.fade);
}

void ZombieAnimationHandler::recoverHit() {
  engine::LegacyAnimation* anim = clips();
  if (!anim) return;
  anim->play(prevState);
  // Several clips can play during a blend; the last match in the list's order is the one logged.
  std::string playing;
  for (const char* name :
       {"idle", "shamble", "walk", "fallToFace", "beginToCrawl", "crawl", "standUp", "fallBack",
        "hit1", "hit2", "attack1", "attack2", "run", "refpose", "zombieRun"})
    if (anim->is_playing(name)) playing = name;
  world().log().info("After Hit Animation is" + playing);
}

void Zombie::register_methods(engine::MethodTable<Zombie>& m) {
  m.add("OnHit", &Zombie::OnHit);
  m.add("OnDestinationReached", &Zombie::OnDestinationReached);
}

// Called every frame because the tank moves; a destination set once would go stale. It does
// nothing without a tank or while the agent is off.
void Zombie::chase() {
  engine::NavMeshAgent* agent = navAgent.get();
  engine::GameObject* tank = world().find_with_tag("PlayerTank");
  if (agent && tank && agent->is_active_and_enabled())
    agent->set_destination(tank->transform().position());
}

void Zombie::start() {
  // A hit that does not kill staggers the walker.
  if (auto* health = game_object().get<HealthController>())
    health->onHit.add([self = engine::Ref<Zombie>(this)](engine::GameObject*) {
      // The callback holds a Ref instead of a bare `this`, so it can check that the zombie still
      // exists when a hit arrives.
      if (self) self->OnHit();
    });
  chase();
  if (animHandler) animHandler->playAnimation(ZombieAnimationHandler::AnimState::Walk);
}

void Zombie::update() {
  chase();
  engine::NavMeshAgent* agent = navAgent.get();
  if (!agent) return;
  float remaining = agent->remaining_distance();
  // `isReached` makes the clip change only on crossing the distance of 2. For 3, 1.8, 1.5, 2.4 the
  // attack starts at 1.8, nothing happens at 1.5, and walking resumes at 2.4.
  if (!isReached && remaining <= 2) {
    OnDestinationReached();
    isReached = true;
  } else if (isReached && remaining > 2) {
    isReached = false;
    if (animHandler) animHandler->playAnimation(ZombieAnimationHandler::AnimState::Walk);
  }
}

void Zombie::OnDestinationReached() {
  if (animHandler) animHandler->playAnimation(ZombieAnimationHandler::AnimState::Attack);
}

void Zombie::OnHit() {
  // Must be read before the next line, which overwrites `currAnim` with Hit. A walking zombie thus
  // remembers Walk and goes back to it.
  int remembered = animHandler ? animHandler->currAnim : 0;
  if (animHandler) animHandler->playAnimation(ZombieAnimationHandler::AnimState::Hit);
  start_routine(recover(remembered));
}

// The state comes in by value, so it stays the one from the moment of the hit through the half
// second's wait.
engine::Routine Zombie::recover(int state) {
  co_await engine::wait_seconds(0.5);
  if (animHandler) animHandler->playAnimation(state);
}
