// One level button of the older menu; its object's name is its level number
// as text. An escape button shows its saved stars and marks the saved level as
// the selected one; a riot button only knows locked and open. A press starts
// the level through the menu; a locked button shows no open look, so it can
// be pressed only through its open look.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

class MainMenu;

class LevelButtonController : public engine::Behaviour<LevelButtonController> {
 public:
  int level = 1;
  std::vector<engine::Ref<engine::GameObject>> Active_Stars;
  engine::Ref<engine::GameObject> activeState, lockedState, SelectedState;
  bool isEscapeLevel = true;
  engine::Ref<MainMenu> menu;

  // The highest open button number seen since the run began.
  static inline int MaxUnlockedLevel = 1;
  static void reset_statics() { MaxUnlockedLevel = 1; }

  void start() override { refreshLevel(); }
  void OnPlayPressed();
  void refreshLevel();

  static void register_methods(engine::MethodTable<LevelButtonController>& m) {
    m.add("OnPlayPressed", &LevelButtonController::OnPlayPressed);
    m.add("refreshLevel", &LevelButtonController::refreshLevel);
  }
};
