/*
 * Gives the hero a bag from the luggage belt. The trigger reads the bag from the touched point's
 * slot, chooses hand or head by level, and carry() attaches the bag and sets the matching
 * animation before the guards are alerted. The passengers react and the component turns itself off
 * whether or not a bag was there.
 */
#include "level_content/get_bag_from_conveyer_belt.h"

#include <algorithm>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/check_conveyer_belt_is_enpty.h"
#include "level_content/guard_alert.h"

void GetBagFromConveyerBelt::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& point = other.game_object();
  if (!point.compare_tag("luggageOnCoveyer")) return;
  auto* slot = point.get<CheckConveyerBeltIsEnpty>();
  // Three things must hold: the point has a slot component, the slot holds an object, and no bag
  // was taken before.
  if (engine::GameObject* taken = slot ? slot->child.get() : nullptr; taken && !playerGotLuggage) {
    playerGotLuggage = true;
    // Must be settled before carry(), which picks the pose, the animation and the controls by it.
    isLuggageOnHead = std::find(levelsForLuggageOnHead.begin(), levelsForLuggageOnHead.end(),
                                Constants::Selected_Level) != levelsForLuggageOnHead.end();
    carry(*taken);
    guard_alert::alert_every_guard(world());
  }
  AlertPassenger();
  set_enabled(false);
}

void GetBagFromConveyerBelt::carry(engine::GameObject& taken) {
  bag = &taken;
  // Parenting comes first because the pose below is local: the marker's local values are then read
  // relative to the hand.
  if (engine::GameObject* hand = playerHand.get())
    taken.transform().set_parent(&hand->transform(), true);
  engine::GameObject* pose = (isLuggageOnHead ? luggageOnHeadPos : luggagePos).get();
  if (pose) {
    taken.transform().set_local_position(pose->transform().local_position());
    taken.transform().set_local_rotation(pose->transform().local_rotation());
  }
  engine::Animator* anim = playerAnimator.get();
  // A bag in the hand leaves the firing joystick and the arrow alone; the rest applies to the head
  // only.
  if (!isLuggageOnHead) {
    if (anim) anim->set_bool("moveWithBag", true);
    return;
  }
  if (anim) anim->set_trigger("luggageOnHead");
  if (engine::GameObject* stick = firingJoystick.get()) stick->set_active(false);
  if (engine::GameObject* arrow = guidingArrow.get()) {
    engine::Vec3 p = arrow->transform().local_position();
    // Replaces the height and does not add to it: an arrow at local (0, 2.5, 0) goes to (0, 4.18,
    // 0).
    p.y = kArrowOverHead;
    arrow->transform().set_local_position(p);
  }
}

void GetBagFromConveyerBelt::AlertPassenger() {
  for (engine::GameObject* passenger : world().find_all_with_tag("conveyerPassenger"))
    if (auto* anim = passenger->get<engine::Animator>()) anim->set_trigger("luggageIsGone");
}
