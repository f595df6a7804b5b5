// The hint dialog button: pulses, and when pressed slides the dialog in and
// pauses the game a second later, once the slide has settled. A resume in
// that second drops the pending pause (CancelPendingPause).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class AnimateTweenUsingPositionArray;

class ShowHintDailog : public engine::Behaviour<ShowHintDailog> {
 public:
  engine::Ref<AnimateTweenUsingPositionArray> EquipPanel;

  void start() override;
  void ShowDialog();
  void PauseGame();
  void CancelPendingPause() { cancel_invoke("PauseGame"); }

  static void register_methods(engine::MethodTable<ShowHintDailog>& m) {
    m.add("ShowDialog", &ShowHintDailog::ShowDialog);
    m.add("PauseGame", &ShowHintDailog::PauseGame);
  }
};
