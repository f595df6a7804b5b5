// A guard's beat: sends its agent from patrol point to patrol point with a
// pause at each, and gives up for good once the brain is alert. It also holds
// CollideToPlayer, set when the hero steps into the guard's sight volume.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class GameObject;
class NavMeshAgent;
}  // namespace engine
class AIController;

class EnemyPetrol : public engine::Behaviour<EnemyPetrol> {
 public:
  bool superMoveStop = false;  // ends the patrol loop like an alert
  float turningStay = 2;       // seconds of pause at each point
  std::vector<engine::Ref<engine::GameObject>> points;
  int destPoint = 0;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<AIController> AiController;
  float movementSpeed = 0.6f;  // "Translate" while walking
  bool flag = true;            // arrival checks on
  static inline bool is_reached_at_destination = false;
  bool shouldStop = false;
  bool is_civilian = false;  // a bystander's patrol: random next point
  bool EscortingEnemies = false;
  bool CollideToPlayer = false;

  // The sight volume's entry: the hero stepped inside.
  void OnSightEnter(engine::Collider& other);
  void startPetrolling();
  void GotoNextPoint();
  // Once per level: a current hint that waits for 100 kills stops waiting.
  void special_Case();
  // Keeps the guard seeing the hero: sets CollideToPlayer every frame.
  engine::Routine RemainInSight();

  void start() override;
  void on_trigger_exit(engine::Collider& other) override;

  static void register_methods(engine::MethodTable<EnemyPetrol>& m);

 private:
  engine::Routine patrolLoop();
  engine::Routine turn();
};
