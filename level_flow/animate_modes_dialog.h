// The mode buttons' staggered entrance: escape at once, riot after 0.25 s,
// survival after 0.5 s; the dialog's object switches itself off after 2 s.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class AnimateTweenUsingPositionArray;

class AnimateModesDialog : public engine::Behaviour<AnimateModesDialog> {
 public:
  engine::Ref<AnimateTweenUsingPositionArray> Surv, Esc, Riot;

  static void register_methods(engine::MethodTable<AnimateModesDialog>& m) {
    m.add("DisableSelf", &AnimateModesDialog::DisableSelf);
  }
  void on_enable() override;
  void DisableSelf();
};
