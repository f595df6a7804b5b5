// The place before a keypad locker: the hero stepping in brings the keypad
// up, stepping out puts it away with whatever was typed; once the locker is
// open it no longer comes up.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class EnterLockerCode;

class KeypadSpot : public engine::Behaviour<KeypadSpot> {
 public:
  engine::Ref<EnterLockerCode> keypad;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  // The locker door no longer held shut.
  bool lockerOpen() const;
};
