/*
 * Takes pieces off a dead skeleton in timed steps chained by method name: RemoveHead picks the
 * pieces, the delay methods detach and animate them 2 s later, and the last pair destroys them.
 * This component sits on the head itself, while the hand is a separate object.
 */
#include "enemies/remove_skeleton_head.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void RemoveSkeletonHead::register_methods(engine::MethodTable<RemoveSkeletonHead>& m) {
  m.add("RemoveHeadDelay", &RemoveSkeletonHead::RemoveHeadDelay);
  m.add("RemoveHandDelay", &RemoveSkeletonHead::RemoveHandDelay);
  m.add("DeatroyHead", &RemoveSkeletonHead::DeatroyHead);
  m.add("DeatroyHand", &RemoveSkeletonHead::DeatroyHand);
}

void RemoveSkeletonHead::RemoveHead() {
  // Draws 0 to 14: 0-4 drops the head, 5-9 the hand, 10-14 both, so each outcome has one chance in
  // three.
  const int k = world().random().range(0, 15);
  if (k <= 4 || k >= 10) invoke("RemoveHeadDelay", 2);
  if (k >= 5) invoke("RemoveHandDelay", 2);
}

void RemoveSkeletonHead::faceHero(engine::GameObject& piece) {
  // Detaching comes first: without a parent the local rotation set next is the world rotation, and
  // the piece no longer follows the body.
  piece.transform().set_parent(nullptr);
  piece.transform().set_local_rotation(engine::Quat::identity());
  // The hero's local position, as the original turn used it.
  if (auto* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER))
    piece.transform().look_at(hero->transform().local_position());
}

void RemoveSkeletonHead::RemoveHeadDelay() {
  faceHero(game_object());
  if (headAnimator) headAnimator->set_trigger("removeHead");
  invoke("DeatroyHead", 5);
}

void RemoveSkeletonHead::RemoveHandDelay() {
  // Without a hand object a draw for the hand alone shows nothing.
  if (!DeadHand) return;
  DeadHand->set_active(true);
  faceHero(*DeadHand);
  if (handAnimator) handAnimator->set_trigger("handCrawl");
  invoke("DeatroyHand", 5);
}

void RemoveSkeletonHead::DeatroyHead() {
  // Destroys the object that carries this component, so the component goes with it.
  world().destroy(&game_object());
}

void RemoveSkeletonHead::DeatroyHand() {
  if (DeadHand) world().destroy(DeadHand.get());
}
