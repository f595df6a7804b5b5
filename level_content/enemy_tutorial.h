// Holds the first guard of the scene for a camera lesson: a second after the
// start it takes him and, while the camera lesson has not been seen, stops
// his patrol; once his walk has all but ended it stands him still.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class EnemyTutorial : public engine::Behaviour<EnemyTutorial> {
 public:
  bool flag = false;
  engine::Ref<engine::GameObject> obj;

  void start() override;
  void update() override;
  void Function();

  static void register_methods(engine::MethodTable<EnemyTutorial>& m);
};

// A lesson step's number on a scene object; nothing reads it.
class TutorialSteps : public engine::Behaviour<TutorialSteps> {
 public:
  int tutorialStepNo = 0;
};
