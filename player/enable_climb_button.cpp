/*
 * Decides by the hero's state on entry whether he is arriving from a climb or walking up to one.
 * An arrival is passed to his event receiver and the button stays as it was; otherwise the button
 * is shown until he leaves.
 */
#include "player/enable_climb_button.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "player/attack_animation_event_reciever.h"

namespace {

// Climb input must be below this to count as descending: -0.5 does, -0.1 is taken as drift.
constexpr float kComingDown = -0.2f;

void show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->set_active(on);
}

}  // namespace

void EnableClimbButton::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& hero = other.game_object();
  if (hero.tag() != Constants::MORLUN_TAG_PLAYER) return;
  show(climbDown, false);
  auto* receiver = hero.get<AttackAnimationEventReciever>();
  auto* anim = hero.get<engine::Animator>();
  if (!is_Ladder) {
    bool arrived =
        Constants::isHangingWithObject &&
        ((anim && anim->get_float("MoveWithPipes") < kComingDown) || Constants::isClimbingDown);
    if (arrived) {
      if (receiver) receiver->startClimbing();
    } else {
      show(HudButton, true);
    }
    return;
  }
  if (Constants::isHangingWithObject && anim && anim->get_float("MoveWithLadder") < kComingDown) {
    if (receiver) receiver->startLadderClimbing();
    return;
  }
  show(HudButton, true);
  // Reached just when no climb is ending here; a volume marked as the ladder's top reports false.
  Constants::is_onladderBase = !is_onLadderTop;
}

void EnableClimbButton::on_trigger_exit(engine::Collider& other) {
  if (other.game_object().tag() != Constants::MORLUN_TAG_PLAYER) return;
  show(HudButton, false);
  Constants::is_onladderBase = false;
}
