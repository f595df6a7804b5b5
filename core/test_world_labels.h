// A development hint: while the sword is held (it has a parent) the warrior
// carries a label telling how to attack; the label goes 2 s after the first
// left mouse press.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class LabelTransform;

class TestWorldLabels : public engine::Behaviour<TestWorldLabels> {
 public:
  static constexpr const char* kAttackHint =
      "Click and hold left mouse button to perform a continuous attack.";
  static float warriorLabelDurationAfterClick;  // seconds
  static void reset_statics() { warriorLabelDurationAfterClick = 2; }

  engine::Ref<engine::GameObject> sword, warrior, relativeCamera;

  void update() override;

 private:
  engine::Ref<LabelTransform> warriorLabel_;
  bool labelled_ = false;
  bool clicked_ = false;
  double clickTime_ = 0;
};
