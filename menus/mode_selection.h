// The older menu's mode screen: escape and riot open their level screens,
// survival starts its one level at once.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class AnimateTweenUsingPositionArray;
class MainMenu;

class ModeSelection : public engine::Behaviour<ModeSelection> {
 public:
  engine::Ref<MainMenu> menu;
  engine::Ref<AnimateTweenUsingPositionArray> LevelScreen, RiotLevelScreen, ModeScreen;

  void OnEscapePressed();
  void OnRiotPressed();
  void OnSurvivalPressed();

  static void register_methods(engine::MethodTable<ModeSelection>& m) {
    m.add("OnEscapePressed", &ModeSelection::OnEscapePressed);
    m.add("OnRiotPressed", &ModeSelection::OnRiotPressed);
    m.add("OnSurvivalPressed", &ModeSelection::OnSurvivalPressed);
  }
};
