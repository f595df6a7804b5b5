// The super-move (and magic-move) tutorial on the object tagged
// "superMoveObj". Level 3 teaches picking up a gun and shooting the guards
// that walk up to the hero; its twin for the magic staff is bound to a level
// above every level. The objectives tell it, at the level's second hint,
// that it is time to act and whether the tutorial itself is to be shown.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class Controller3DExample;

class supermoveintroduction : public engine::Behaviour<supermoveintroduction> {
 public:
  engine::Ref<engine::GameObject> gunColliders, gunPickUpColliders, forcedTutorialColliders,
      SuperMoveCollider;
  engine::Ref<engine::GameObject> supermoveEnemies;
  // The guards that walk to the hero. Quorvale's guards come from the level
  // file, so an empty list takes the level's guards when the start-up step runs.
  std::vector<engine::Ref<engine::GameObject>> enemies;
  engine::Ref<engine::GameObject> SuperMoveButton, firingJoystick, punchButton, kickButton,
      spearButton;
  engine::Ref<engine::GameObject> SuperMovePointer, HandAnim, rotateAround;
  engine::Ref<engine::Text> TutorialMsg;
  engine::Ref<engine::GameObject> gunCollider, tutorialCollider;
  engine::Ref<Controller3DExample> playerController;
  bool isSuperMoveTutorail = false;
  bool pingTutorial = false;
  bool isTutorial = false;

  void start() override;
  void update() override;

  engine::Routine PickGun();
  engine::Routine PickMagicStaff();

  static void register_methods(engine::MethodTable<supermoveintroduction>& m);

 private:
  engine::Routine startUp();
  engine::Routine mainStep();
  void takeLevelGuards();
  // Hands a guard to its follower: patrol speed `speed`, brain off, follower on.
  void startWalking(engine::GameObject& guard, float speed, bool hideCollider);
  void say(const char* text);
  static void show(const engine::Ref<engine::GameObject>& object, bool on);
};
