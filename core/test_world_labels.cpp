/*
 * Manages one hint label across frames: made once, then removed a set time after a click.
 */
#include "core/test_world_labels.h"

#include "core/label_transform.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

float TestWorldLabels::warriorLabelDurationAfterClick = 2;

void TestWorldLabels::update() {
  engine::GameObject* s = sword.get();
  if (!s || !s->transform().parent()) return;
  // Clears the sword's own labels on each update while it is held.
  for (LabelTransform* l : s->get_all<LabelTransform>()) world().destroy(l);
  if (!labelled_) {
    // Set before the warrior check, so labelling is tried only once.
    labelled_ = true;
    engine::GameObject* w = warrior.get();
    if (!w) return;
    auto* label = w->add<LabelTransform>();
    label->text = kAttackHint;
    label->offsetWorld = {0, 1.8f, 0};
    label->offsetScreen = {-150, 0};
    label->relativeCamera = relativeCamera;
    warriorLabel_ = label;
    return;
  }
  const engine::Input& input = world().service<engine::Input>();
  if (!clicked_ && input.get_mouse_button_down(0)) {
    clicked_ = true;
    clickTime_ = world().time().time();
  }
  // The small tolerance absorbs rounding: a click at 10 s removes the label from 11.999999 s.
  if (clicked_ && world().time().time() >= clickTime_ + warriorLabelDurationAfterClick - 1e-6)
    if (LabelTransform* l = warriorLabel_.get()) world().destroy(l);
}
