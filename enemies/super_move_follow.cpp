/*
 * Walks a summoned guard to its target as a small state machine inside update. startFollow opens
 * the walking branch; arrival clears it and sets followComplete, so a later frame takes the
 * closing branch, which freezes the guard and disables this component. Clearing alive shuts both
 * branches, so a guard that dies on the way is never counted.
 */
#include "enemies/super_move_follow.h"

#include "core/constants.h"
#include "enemies/enemies_type.h"
#include "enemies/enemy_petrol.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void superMoveFollow::register_methods(engine::MethodTable<superMoveFollow>& m) {
  m.add("DelayHoldSound", &superMoveFollow::DelayHoldSound);
  m.add("soundDelay", &superMoveFollow::soundDelay);
  m.add("Delay", &superMoveFollow::Delay);
  m.add("GoToPreviousPosition", &superMoveFollow::GoToPreviousPosition);
}

void superMoveFollow::start() {
  // References already set are kept; only the empty ones are looked up.
  if (!agent) agent = game_object().get<engine::NavMeshAgent>();
  if (!anim) anim = game_object().get_in_children<engine::Animator>(true);
  if (!enemyType) enemyType = game_object().get<EnemiesType>();
}

void superMoveFollow::DelayHoldSound() {
  if (holdSound) holdSound->play();
}

void superMoveFollow::soundDelay() {
  Constants::enemySound = false;
}

void superMoveFollow::update() {
  engine::NavMeshAgent* nav = agent.get();
  if (startFollow && alive) {
    if (!onceplayed) {
      // Latched so that one walk asks for the sound once, at a random moment between 0.5 and 2.5
      // s.
      onceplayed = true;
      invoke("DelayHoldSound", world().random().range(0.5f, 2.5f));
    }
    // Counts frames of following even while the agent is disabled.
    ++waitInc;
    if (nav && nav->enabled()) {
      if (anim) {
        if (enemyType && enemyType->isScientist) anim->set_float("isSkeleton", 1);
        anim->set_float("Translate", 1);
      }
      if (target) nav->set_destination(target->transform().position());
      // Within its first frames the path is still being taken up; the count
      // waits for more than five of them.
      if (nav->remaining_distance() <= 1 && waitInc > 5) {
        // Arrival needs a remaining distance of 1 or less, on the sixth following frame at the
        // earliest. startFollow is cleared in the same pass, so the guard adds exactly one to the
        // shared count.
        Constants::superMoveEnemyCount += 1;
        if (anim) anim->set_float("Translate", 0);
        startFollow = false;
        followComplete = true;
        // Tells the patrol to stop as well, since it sits on the same object.
        if (auto* patrol = game_object().get<EnemyPetrol>()) patrol->shouldStop = true;
        nav->set_enabled(false);
        nav->set_enabled(true);
      }
    }
  } else if (followComplete && alive) {
    // Runs in the frame after arrival and sets the speed and walk blend to zero once more before
    // the updates end.
    if (auto* patrol = game_object().get<EnemyPetrol>()) patrol->movementSpeed = 0;
    if (anim) anim->set_float("Translate", 0);
    set_enabled(false);
  }
}
