/*
 * Entering the volume stores the hero and his parts, takes him off his controls and gives his
 * navigation agent the destination. While true_false is set, update watches the remaining
 * distance; on arrival it starts stop, which ends the walk and, after a short wait, triggers the
 * pick-up. The turn runs beside the walk as its own routine.
 */
#include "level_content/lead_me_to_right_destination.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/attack_animation_event_reciever.h"
#include "player/controller_3d_example.h"

void LeadMeToRightDestination::start() {
  // The girl is taken to be the parent of this volume; without a parent he does not turn to her at
  // the end.
  if (engine::Transform* parent = transform().parent()) Girl = &parent->game_object();
}

void LeadMeToRightDestination::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& hero = other.game_object();
  if (!hero.compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  Player = &hero;
  Agent = hero.get<engine::NavMeshAgent>();
  PlayerAnim = hero.get_in_children<engine::Animator>(true);
  if (engine::Animator* anim = PlayerAnim.get()) anim->set_float("Translate", kWalkPace);
  true_false = true;
  engine::GameObject* to = dest.get();
  if (to) {
    hero.transform().look_at(to->transform().position());
    start_routine(turn(to, 0.2f));
  }
  // The character controller and the player's controls go off before the agent gets its
  // destination, so they do not move him against it.
  if (auto* body = hero.get<engine::CharacterController>()) body->set_enabled(false);
  if (auto* controls = hero.get<Controller3DExample>()) controls->set_enabled(false);
  if (engine::NavMeshAgent* agent = Agent.get(); agent && to)
    agent->set_destination(to->transform().position());
}

void LeadMeToRightDestination::update() {
  engine::NavMeshAgent* agent = Agent.get();
  // true_false keeps this idle before the walk and after arrival.
  if (!agent || !agent->is_active_and_enabled() || !true_false) return;
  if (agent->remaining_distance() >= kArrived) return;
  start_routine(stop());
  if (engine::Animator* anim = PlayerAnim.get()) anim->set_float("Translate", kStandPace);
  // Facing her comes after the arrival test, since during the walk he looks along his way.
  if (engine::GameObject* hero = Player.get(); hero && Girl.get())
    hero->transform().look_at(Girl->transform().position());
}

engine::Routine LeadMeToRightDestination::turn(engine::GameObject* lookAt, float time) {
  // The routine outlives this call, so it keeps a reference and tests it again each frame.
  engine::Ref<engine::GameObject> target = lookAt;
  // The counter grows by time x frame time up to time: about a second, whatever the time.
  for (float counter = 0; counter < time;) {
    // With time 0.2 and 0.02 s frames the step is 0.004, so 50 frames, or 1 s, fill the counter.
    // The same step feeds the slerp, which alone would close about 18% of the angle in that time;
    // the look_at before it does the main turn.
    const float step = time * world().time().delta_time();
    counter += step;
    engine::GameObject* hero = Player.get();
    if (hero && target.get())
      hero->transform().set_rotation(
          engine::slerp(hero->transform().rotation(), target->transform().rotation(), step));
    co_await engine::end_of_frame();
  }
}

engine::Routine LeadMeToRightDestination::stop() {
  // Cleared before the first wait, so update does not start a second stop while this one is
  // pending.
  true_false = false;
  if (engine::NavMeshAgent* agent = Agent.get()) agent->set_enabled(false);
  // With the box off, the volume does not catch the hero again.
  if (auto* box = game_object().get<engine::BoxCollider>()) box->set_enabled(false);
  co_await engine::wait_seconds(kBendAfter);
  if (engine::GameObject* hero = Player.get())
    if (auto* events = hero->get_in_children<AttackAnimationEventReciever>(true))
      events->TimeToPickGirl();
}
