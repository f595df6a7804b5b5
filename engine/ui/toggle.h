// An on/off switch (sound and music settings).
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class Toggle : public Behaviour<Toggle> {
 public:
  bool interactable = true;
  // Raised with the new state whenever it changes.
  Event<bool> on_value_changed;

  bool is_on() const { return on_; }
  void set_is_on(bool on);
  // A tap: flips the state when the toggle can act; answers whether it did.
  bool press();

 private:
  bool on_ = false;
};

}  // namespace engine
