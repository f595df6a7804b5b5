// Slides a panel, button or dialog between a few local positions set in the
// scene: by convention entry 0 is where the panel shows and entry 1 where it
// hides. Every screen opens and closes its panels through this component.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class AnimateTweenUsingPositionArray : public engine::Behaviour<AnimateTweenUsingPositionArray> {
 public:
  std::vector<engine::Vec3> positionTarget;
  float time = 0.7f;
  engine::Ease easetype = engine::Ease::Linear;

  // Moves at once, without deactivating afterwards.
  void MoveToPostion(int i);
  // With a delay of exactly 0 the move starts at once; otherwise it waits.
  void MoveToPostion(int i, bool shouldDisableAfterFinish, float delay);
  // Always waits (a delay of 0 still waits one frame), moves, waits the move's
  // time and then calls onComplete.
  void MoveToPostion(int i, bool shouldDisableAfterFinish, float delay,
                     std::function<void()> onComplete);
  void InAnimation() { MoveToPostion(0, false, 0); }
  void OutAnimation() { MoveToPostion(1, false, 0); }
  // Completion message of an immediate move asked to deactivate the panel.
  void disable();

  static void register_methods(engine::MethodTable<AnimateTweenUsingPositionArray>& m) {
    m.add("MoveToPostion", static_cast<void (AnimateTweenUsingPositionArray::*)(int)>(
                               &AnimateTweenUsingPositionArray::MoveToPostion));
    m.add("InAnimation", &AnimateTweenUsingPositionArray::InAnimation);
    m.add("OutAnimation", &AnimateTweenUsingPositionArray::OutAnimation);
    m.add("disable", &AnimateTweenUsingPositionArray::disable);
  }

 private:
  bool has_entry(int i) const { return i >= 0 && i < static_cast<int>(positionTarget.size()); }
  void start_move(int i, bool with_disable_message);
  engine::Routine delayed_move(int i, bool shouldDisable, float delay,
                               std::function<void()> action);
};
