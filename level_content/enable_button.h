// The axe near level 6's tree: its volume shows the axe button while the
// hero stands in it, and on level 6, until the axe lesson is done, the
// lesson itself: after the second hint a hand points at the tree and the
// stick is jammed; after the third the hero fells the tree and the spear
// falls free.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class EnableButton : public engine::Behaviour<EnableButton> {
 public:
  engine::Ref<engine::GameObject> axeButton, treeUpperPortion, spear, AxeTutorialHand, TutorialTree,
      AxeTutorialColliders;
  std::vector<engine::Ref<engine::GameObject>> AxeTutorialDisableButtonList;
  bool goForAxeTutorial = false;
  bool axe = false;
  int hintWait = 2;
  int buttonWait = 3;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  engine::Routine AxeTutorial();
  engine::Routine StartHammer();

  static void register_methods(engine::MethodTable<EnableButton>& m);

 private:
  engine::GameObject* hero();
  void faceTree(engine::GameObject& hero);
  void jam(bool on);
};
