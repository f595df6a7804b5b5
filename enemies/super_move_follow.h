// A guard summoned to the hero by the super move's tutorial: once handed
// startFollow it walks to its target and, when it has arrived (and more than
// five frames have passed), counts itself in Constants::superMoveEnemyCount
// and stops for good. The health component clears `alive` at its death.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class NavMeshAgent;
}  // namespace engine
class EnemiesType;

class superMoveFollow : public engine::Behaviour<superMoveFollow> {
 public:
  engine::Ref<engine::GameObject> target;  // set in the scene
  engine::Ref<engine::GameObject> previousPos;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Animator> anim;
  engine::Ref<EnemiesType> enemyType;
  int waitInc = 0;
  bool startFollow = false, goBack = false, flag = false, onceplayed = false;
  bool followComplete = false;
  bool alive = true;
  engine::Ref<engine::AudioSource> holdSound;

  void DelayHoldSound();
  void soundDelay();
  void Delay() {}
  void GoToPreviousPosition() {}

  void start() override;
  void update() override;

  static void register_methods(engine::MethodTable<superMoveFollow>& m);
};
