// A digit key of the computer's password panel: it types its own object's
// name ("0" to "9") while the typed text holds fewer than four characters.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

class passwordButton : public engine::Behaviour<passwordButton> {
 public:
  engine::Ref<engine::TextMesh> Password;

  void OnNumberPressed();

  static void register_methods(engine::MethodTable<passwordButton>& m) {
    m.add("OnNumberPressed", &passwordButton::OnNumberPressed);
  }
};
