// The walker unit: it chases the player's vehicle over the navigation mesh,
// attacks within 2 units and walks again once the vehicle pulls away; its
// clips are cross-faded by ZombieAnimationHandler.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class NavMeshAgent;
class LegacyAnimation;
}  // namespace engine

class ZombieAnimationHandler : public engine::Behaviour<ZombieAnimationHandler> {
 public:
  enum class AnimState {
    Walk = 0,
    Running = 1,
    Attack = 2,
    Hit = 3,
    Die = 4,
    Idle = 5,
    Shamble = 6,
    FallToFace = 7,
    Crawl = 8,
    Stand = 9
  };
  enum class AvailableAnimations {
    idle = 0,
    shamble,
    walk,
    fallToFace,
    beginToCrawl,
    crawl,
    standUp,
    fallBack,
    hit1,
    hit2,
    attack1,
    attack2,
    run,
    refpose,
    zombieRun
  };

  std::string prevState = "idle";
  int currAnim = 0;

  void playAnimation(AnimState state);
  void playAnimation(int state);
  void recoverHit();

  static void register_methods(engine::MethodTable<ZombieAnimationHandler>& m);

 private:
  engine::LegacyAnimation* clips() const;
};

class Zombie : public engine::Behaviour<Zombie> {
 public:
  engine::Ref<engine::NavMeshAgent> navAgent;
  engine::Ref<ZombieAnimationHandler> animHandler;
  bool isReached = false;

  void OnHit();
  void OnDestinationReached();

  void start() override;
  void update() override;
  static void register_methods(engine::MethodTable<Zombie>& m);

 private:
  void chase();
  engine::Routine recover(int state);
};
