// A bystander's beat: walks its agent from point to point, in order or at
// random, and stands turningStay seconds at each plus one more at half pace.
// Switched off in the template; the bystander's CivilianAI hands it the beat
// and enables it once the mission has started.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
}  // namespace engine

class CivilianPetrol : public engine::Behaviour<CivilianPetrol> {
 public:
  bool isRandomMovement = false;
  float turningStay = 0;
  std::vector<engine::Ref<engine::GameObject>> points;
  int destPoint = 0;
  engine::Ref<engine::NavMeshAgent> agent;  // found when walking starts
  engine::Ref<engine::Animator> Anim;
  float movementSpeed = 0.5f;  // "Translate" while walking
  bool flag = true;            // arrival checks on
  bool EscortingEnemies = false;

  void startPetrolling();
  void GotoNextPoint();

  void start() override;
  void update() override;

  static void register_methods(engine::MethodTable<CivilianPetrol>& m);

 private:
  engine::Routine turn();
};
