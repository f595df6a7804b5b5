// On the girlfriend: her answer shows the flower in her hands and the hearts.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class GirlFriendHeartsOn : public engine::Behaviour<GirlFriendHeartsOn> {
 public:
  engine::Ref<engine::GameObject> flower, hearts;

  void HeartsOn();

  static void register_methods(engine::MethodTable<GirlFriendHeartsOn>& m) {
    m.add("HeartsOn", &GirlFriendHeartsOn::HeartsOn);
  }
};
