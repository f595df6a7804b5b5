/*
 * Steers a companion by giving its agent the target's position every frame and choosing between
 * walking and standing by the distance left. start hands over to begin, which waits for the end of
 * the frame before looking up the hero, enabling the agent and fetching the animator. Until a
 * target is set, there or by the trigger, update does nothing.
 */
#include "enemies/follow_player.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void follow_player::start() {
  if (!agent) agent = game_object().get<engine::NavMeshAgent>();
  start_routine(begin());
}

engine::Routine follow_player::begin() {
  co_await engine::end_of_frame();
  engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  if (hero) {
    // He walks through her rather than being shoved about.
    for (engine::Collider* mine : game_object().get_all<engine::Collider>()) {
      // Her triggers are left out of the ignored pairs, since on_trigger_enter needs them to
      // notice the hero.
      if (!mine->enabled() || mine->is_trigger) continue;
      for (engine::Collider* his : hero->get_all<engine::Collider>())
        if (his->enabled()) mine->ignore(*his);
    }
  }
  if (agent) agent->set_enabled(true);
  if (is_follow_player && hero) target = hero;
  animator = game_object().get_in_children<engine::Animator>(true);
}

void follow_player::update() {
  engine::GameObject* goal = target.get();
  engine::NavMeshAgent* nav = agent.get();
  if (!goal || !nav) return;
  // Refreshed even while she stands, so the distance grows again when the hero leaves. At 0.5 m
  // her speed is 0; at exactly 0.8 m she walks.
  nav->set_destination(goal->transform().position());
  const float d = nav->remaining_distance();
  if (animator) animator->set_bool("is_walking", d >= kStandWithin);
  nav->speed = d < kStandWithin ? 0 : kSpeed;
}

void follow_player::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& obj = other.game_object();
  if (obj.compare_tag(Constants::MORLUN_TAG_PLAYER)) {
    if (CollideAndFollow) target = &obj;
  } else if (obj.compare_tag("Smoke")) {
    start_routine(cough());
  }
}

engine::Routine follow_player::cough() {
  co_await engine::wait_seconds(2);
  if (animator) animator->set_trigger("isCoughing");
}
