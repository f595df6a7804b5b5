/*
 * Walks the hero to a lever, plays the pull and starts the gift belt. Entering the trigger stores
 * his components, takes his controls and sends his agent to dest; update() watches the distance
 * and hands over to stop(), which leads to pullLever(). The flag true_false marks the walk as
 * under way. The collider, the agent and the controls are switched off along the way, and
 * pullLever() must give all three back.
 */
#include "level_content/gift_machine.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/conver_belt_gift.h"
#include "player/attack_animation_event_reciever.h"
#include "player/controller_3d_example.h"

namespace {
constexpr float kTurnTime = 0.2f;
constexpr int kLeverFrames = 5;
}  // namespace

void GiftMachine::start() {
  // Replaces whatever Girl held before, so the hero faces `face` on arrival.
  Girl = face;
}

void GiftMachine::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& hero = other.game_object();
  if (!hero.compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  Player = &hero;
  Agent = hero.get<engine::NavMeshAgent>();
  PlayerAnim = hero.get<engine::Animator>();
  // Kept because the hero's own collider is switched off below and pullLever() has to switch the
  // same one on again.
  col = &other;
  if (engine::Animator* a = PlayerAnim.get()) a->set_float("Translate", kWalk);
  true_false = true;
  if (engine::GameObject* d = dest.get()) {
    hero.transform().look_at(d->transform().position());
    start_routine(turn(dest, kTurnTime));
  }
  other.set_enabled(false);
  controls(false);
  if (engine::NavMeshAgent* a = Agent.get())
    if (engine::GameObject* d = dest.get()) a->set_destination(d->transform().position());
}

void GiftMachine::controls(bool on) {
  if (engine::GameObject* hero = Player.get())
    if (auto* controller = hero->get<Controller3DExample>()) controller->set_enabled(on);
}

void GiftMachine::update() {
  engine::NavMeshAgent* a = Agent.get();
  // Passes only during the walk: true_false is set on entry and cleared by stop(), so one arrival
  // starts one pull.
  if (!a || !a->game_object().active_in_hierarchy() || !a->enabled() || !true_false) return;
  if (a->remaining_distance() >= kArrived) return;
  start_routine(stop());
  if (engine::Animator* anim = PlayerAnim.get()) anim->set_float("Translate", kStand);
  if (engine::GameObject* g = Girl.get())
    if (engine::GameObject* hero = Player.get())
      hero->transform().look_at(g->transform().position());
}

// Eases the hero's facing toward the object's for about a second, whatever `t` is.
engine::Routine GiftMachine::turn(engine::Ref<engine::GameObject> lookAt, float t) {
  float counter = 0;
  while (counter < t) {
    co_await engine::end_of_frame();
    const float dt = world().time().delta_time();
    // The step and the limit both scale with t, so t cancels out: at 0.2 and 0.02 s frames the
    // counter gains 0.004 a frame and reaches 0.2 after about 50 frames, or 1 s. A larger t makes
    // each slerp step stronger, not the turn longer.
    counter += t * dt;
    engine::GameObject* hero = Player.get();
    engine::GameObject* to = lookAt.get();
    if (!hero || !to) co_return;
    // Takes on the rotation of `to` itself, not the direction toward it.
    hero->transform().set_rotation(
        engine::slerp(hero->transform().rotation(), to->transform().rotation(), t * dt));
  }
}

engine::Routine GiftMachine::stop() {
  true_false = false;
  if (engine::NavMeshAgent* a = Agent.get()) a->set_enabled(false);
  // This is the machine's own trigger box; nothing here enables it again, so the machine serves
  // one visit.
  if (auto* box = game_object().get<engine::BoxCollider>()) box->set_enabled(false);
  co_await engine::wait_seconds(0.2);
  if (engine::GameObject* hero = Player.get())
    if (auto* receiver = hero->get<AttackAnimationEventReciever>()) receiver->PlayerLeverPullAnim();
  start_routine(pullLever());
}

engine::Routine GiftMachine::pullLever() {
  co_await engine::wait_seconds(1.6);
  if (engine::GameObject* hero = Player.get())
    if (auto* receiver = hero->get<AttackAnimationEventReciever>()) receiver->DisableLeverAnim();
  // The agent and collider return before the controls, so the hero can move and collide as soon as
  // the player steers him.
  if (engine::NavMeshAgent* a = Agent.get()) a->set_enabled(true);
  if (engine::Collider* c = col.get()) c->set_enabled(true);
  controls(true);
  for (int frame = 0; frame < kLeverFrames; ++frame) {
    co_await engine::end_of_frame();
    if (engine::GameObject* l = lever.get()) {
      engine::Vec3 e = l->transform().euler_angles();
      // Closes a fraction of the remaining angle equal to the frame time: from 0 with a 0.02 s
      // frame, the first pass gives -70 * 0.02 = -1.4 degrees.
      e.z = engine::mathf::lerp_angle(e.z, kLeverDown, world().time().delta_time());
      l->transform().set_euler_angles(e);
    }
  }
  // Runs after the lever frames even when no lever is set.
  if (ConverBeltGift* belt = converBelt.get()) belt->StartGiftMachine();
}
