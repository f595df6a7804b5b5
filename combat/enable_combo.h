// Shows the hand-item buttons the saved progress has unlocked (bound to a
// scene button or event). The combo button and level are kept for the scene
// but do nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class AttackAnimationEventReciever;

class enableCombo : public engine::Behaviour<enableCombo> {
 public:
  engine::Ref<engine::GameObject> ComboButton, FireExtingusherButton, HammerButton;
  int comboLevel = 0, FireExtingusherLevel = 0, HammerLevel = 0;
  engine::Ref<AttackAnimationEventReciever> attack_event;

  void EnableCombo();

  static void register_methods(engine::MethodTable<enableCombo>& m) {
    m.add("EnableCombo", &enableCombo::EnableCombo);
  }
};
