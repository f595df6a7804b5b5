// The vault's sound at its animation event, with the hammer spark.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class VaultSound : public engine::Behaviour<VaultSound> {
 public:
  engine::Ref<engine::GameObject> Effect;  // a template

  void start() override;
  void play_valut_sound();

  static void register_methods(engine::MethodTable<VaultSound>& m) {
    m.add("play_valut_sound", &VaultSound::play_valut_sound);
  }
};
