/*
 * Walks an escort after a tagged object by navigation agent and reports the level's end to the
 * HUD. start fills unset references and launches begin, which picks the follow target at the end
 * of a frame; update steers only once a target is set. reachSafeArea replaces that target, so
 * later updates lead to the safe area. on_trigger_enter and family_death communicate through the
 * global flag family_die.
 */
#include "enemies/civilian.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/hud_script_old.h"

namespace {

constexpr const char* kFollowTag = "PlayerTank";

HudScript_old* oldHud(engine::World& world) {
  engine::GameObject* hud = world.find_with_tag(Constants::T_HUD);
  return hud ? hud->get<HudScript_old>() : nullptr;
}

}  // namespace

void Civilian::register_methods(engine::MethodTable<Civilian>& m) {
  m.add("reachSafeArea", &Civilian::reachSafeArea);
  m.add("family_death", &Civilian::family_death);
  m.add("playWalkSound", &Civilian::playWalkSound);
  m.add("playSwordClashSound", &Civilian::playSwordClashSound);
}

void Civilian::start() {
  if (!self) self = game_object().get<engine::NavMeshAgent>();
  if (!anim) anim = game_object().get_in_children<engine::Animator>(true);
  start_routine(begin());
}

engine::Routine Civilian::begin() {
  co_await engine::end_of_frame();
  tempTarget = world().find_with_tag(kFollowTag);
  if (self) self->set_enabled(true);
  if (isEscapeLevel) target = tempTarget;
  die_count = 4;
}

void Civilian::update() {
  if (auto* body = game_object().get<engine::Rigidbody>()) body->wake_up();
  // killed reads the other way round: it is true while she lives, and family_death clears it to
  // stop the steering.
  if (!isEscapeLevel || !killed || !target) return;
  engine::NavMeshAgent* agent = self.get();
  if (!agent) return;
  agent->set_enabled(true);
  const engine::Vec3 goal = target->transform().position();
  agent->set_destination(goal);
  if (anim) anim->set_integer("State", agent->remaining_distance() <= 1 ? 0 : 1);
  engine::Vec3 look = goal - transform().position();
  // Height is dropped so that she turns about the vertical only, without tilting toward a higher
  // or lower goal.
  look.y = 0;
  // Standing right on the goal leaves no direction to look along, so the rotation is kept.
  if (look.sqr_length() > 1e-8f)
    transform().set_rotation(engine::slerp(transform().rotation(),
                                           engine::Quat::look_rotation(look),
                                           2 * world().time().delta_time()));
}

void Civilian::on_trigger_enter(engine::Collider& other) {
  auto& obj = other.game_object();
  if (obj.compare_tag(Constants::Door)) {
    if (auto* body = game_object().get<engine::Rigidbody>()) body->is_kinematic = true;
  } else if (obj.compare_tag(Constants::MORLUN_TAG_TEMP)) {
    Constants::family_die = true;
  }
}

void Civilian::on_trigger_exit(engine::Collider& other) {
  if (other.game_object().compare_tag(Constants::Door))
    if (auto* body = game_object().get<engine::Rigidbody>()) body->is_kinematic = false;
}

void Civilian::reachSafeArea() {
  checkPointReached = true;
  // With safeArea unset the target becomes empty and update gives no further destinations.
  target = safeArea;
  if (HudScript_old* hud = oldHud(world())) hud->lvlComplete(1);
}

engine::Routine Civilian::family_death() {
  for (;;) {
    co_await engine::end_of_frame();
    if (!Constants::family_die) continue;
    // Starting from begin's 4, four raises of the flag count down to 0 and the fifth plays the
    // fall. Raises within one frame count once, as the flag is a bool.
    if (die_count <= 0) {
      if (anim) anim->set_integer("State", 2);
      killed = false;
      world().time().set_time_scale(0.2f);
      if (cam) cam->set_active(true);
      co_await engine::wait_seconds(1.5);
      if (HudScript_old* hud = oldHud(world())) hud->gameOver();
    } else {
      die_count -= 1;
    }
    // Cleared only after the fall's wait, so raises during the scene are dropped.
    Constants::family_die = false;
  }
}
