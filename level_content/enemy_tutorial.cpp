/*
 * Finds one enemy by tag a second after the start and then polls his agent each frame until he has
 * nearly stopped. Function raises `flag` to open the polling, and update lowers it after zeroing
 * the animation, so that is done once.
 */
#include "level_content/enemy_tutorial.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "enemies/enemy_petrol.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/world.h"

void EnemyTutorial::register_methods(engine::MethodTable<EnemyTutorial>& m) {
  m.add("Function", &EnemyTutorial::Function);
}

void EnemyTutorial::start() {
  invoke("Function", 1);
}

void EnemyTutorial::Function() {
  obj = world().find_with_tag(Constants::MORLUN_TAG_ENEMY);
  flag = true;
  // Only the patrol depends on the lesson; update stills the walk animation whether or not the
  // lesson was seen.
  if (obj && PreferenceManager::getCameraTutorial() == 0)
    if (auto* patrol = obj->get<EnemyPetrol>()) patrol->set_enabled(false);
}

void EnemyTutorial::update() {
  if (!flag || !obj) return;
  auto* agent = obj->get<engine::NavMeshAgent>();
  // Without an agent the flag stays up and the check repeats next frame.
  if (!agent || agent->remaining_distance() >= 0.3f) return;
  if (auto* anim = obj->get_in_children<engine::Animator>()) anim->set_float("Translate", 0);
  flag = false;
}
