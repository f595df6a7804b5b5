// The bribe button: its icon pulses; a press with enough cash buys the first
// guard off (he leaves his patrol for `Position` and stops hunting) and hides
// the button; with too little cash it only warns for 2 s.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class shoutScript : public engine::Behaviour<shoutScript> {
 public:
  engine::Ref<engine::GameObject> Position, BribedSoldier, ShoutSprite, BribeText;
  int BribeMoney = 50;

  void start() override;
  void OnShoutPressed();
  void DisableText();

  static void register_methods(engine::MethodTable<shoutScript>& m) {
    m.add("OnShoutPressed", &shoutScript::OnShoutPressed);
    m.add("DisableText", &shoutScript::DisableText);
  }
};
