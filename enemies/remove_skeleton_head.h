// A skeleton's detachable head and crawling hand, released at its death.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class RemoveSkeletonHead : public engine::Behaviour<RemoveSkeletonHead> {
 public:
  engine::Ref<engine::GameObject> LiveHead, DeadHead;  // not used
  engine::Ref<engine::Animator> headAnimator, handAnimator;
  engine::Ref<engine::GameObject> DeadHand;

  // Head, hand or both come off 2 s later and vanish 5 s after that.
  void RemoveHead();

  static void register_methods(engine::MethodTable<RemoveSkeletonHead>& m);

 private:
  void RemoveHeadDelay();
  void RemoveHandDelay();
  void DeatroyHead();
  void DeatroyHand();
  void faceHero(engine::GameObject& piece);
};
