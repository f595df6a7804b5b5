/*
 * Moves a partner after his target and keeps his health, with update() doing the walking, turning
 * and health bar, and the trigger callback the hits and the escape point. The two meet in
 * `startedFollowing`, `target` and `health`: a callback changes them and the next update() acts on
 * the result. Winning and losing are passed to the HUD, which is looked up by tag at the time.
 */
#include "level_content/civillan_cinematics.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/hud_script_old.h"

namespace {

// Null when the tagged object or its component is absent; callers then skip the HUD call and carry
// on.
HudScript_old* old_hud(engine::World& world) {
  engine::GameObject* o = world.find_with_tag("Hud");
  return o ? o->get<HudScript_old>() : nullptr;
}

}  // namespace

void civillanCinematics::start() {
  if (engine::NavMeshAgent* a = self.get()) a->set_enabled(true);
  state(0);
  invoke("EnableFollowing", kFollowAfter);
}

void civillanCinematics::EnableFollowing() {
  startedFollowing = true;
}

// 0 is standing, 1 walking and 2 fallen.
void civillanCinematics::state(int s) {
  if (engine::Animator* a = anim.get()) a->set_integer("State", s);
}

void civillanCinematics::playSound(const engine::ClipRef& clip) {
  if (!clip) return;
  if (auto* source = game_object().get<engine::AudioSource>()) source->play_one_shot(clip);
}

void civillanCinematics::update() {
  // Woken each frame so that the body does not fall asleep while he stands still.
  if (auto* body = game_object().get<engine::Rigidbody>()) body->wake_up();
  engine::GameObject* to = target.get();
  if (startedFollowing && to) {
    if (engine::NavMeshAgent* a = self.get()) {
      a->set_enabled(true);
      a->set_destination(to->transform().position());
      state(a->remaining_distance() <= kClose ? 0 : 1);
    }
    engine::Vec3 dir = to->transform().position() - transform().position();
    // Dropping the height difference keeps him upright when the target is above or below.
    dir.y = 0;
    // Directly over or under the target no direction is left to look in, so he keeps his present
    // rotation. Otherwise he turns by a share of the remaining angle, about 0.03 a frame at 60
    // frames a second.
    if (dir.sqr_length() > 1e-6f)
      transform().set_rotation(engine::slerp(transform().rotation(),
                                             engine::Quat::look_rotation(dir),
                                             kTurn * world().time().delta_time()));
  }
  // The bar shrinks along X: 12 of 15 health gives 0.8. Zero health hides it on all axes and skips
  // the division.
  if (engine::GameObject* bar = healthBar.get())
    bar->transform().set_local_scale(health == 0 ? engine::Vec3::zero()
                                                 : engine::Vec3{health / totalHealth, 1, 1});
}

void civillanCinematics::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& o = other.game_object();
  if (o.compare_tag(Constants::MORLUN_TAG_ESCAPE_CHECKPOINT)) {
    reachSafeArea();
    return;
  }
  if (!o.compare_tag(Constants::MORLUN_TAG_ENEMY_WEAPON)) return;
  // From 15 health, fifteen hits empty the bar and the next one gets past this branch and fells
  // him.
  if (health > 0) {
    playSound(hitSound);
    if (engine::Animator* a = anim.get()) a->set_bool("GotHit", true);
    health -= 1;
    if (engine::NavMeshAgent* a = self.get()) a->set_enabled(true);
    return;
  }
  // `killed` reads backwards: it is true while he has yet to fall.
  if (!killed) return;  // he falls once
  playSound(hitSound);
  playSound(DeathSound);
  killed = false;
  // A fallen partner follows no more: left to follow, the next frame's walk
  // would stand him up again.
  startedFollowing = false;
  state(2);
  if (HudScript_old* hud = old_hud(world())) hud->gameOver();
  ismovingPartnerLevel = false;
}

void civillanCinematics::reachSafeArea() {
  checkPointReached = true;
  // update() steers for the new target from its next run, provided following has begun.
  target = safeArea;
  if (HudScript_old* hud = old_hud(world())) hud->lvlComplete(1);
}
