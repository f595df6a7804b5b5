// The caption of the escape or riot mode button: the saved level of its mode
// as a number and as a bar out of 21.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

class ModeIni : public engine::Behaviour<ModeIni> {
 public:
  bool isEscapeLevel = true;
  engine::Ref<engine::GameObject> Levelbar;
  engine::Ref<engine::TextMesh> Levelvalue;

  void start() override;
  // Breathes: up to 1.05 and back over 0.5 s, for ever.
  void Tweena();

  static void register_methods(engine::MethodTable<ModeIni>& m) {
    m.add("Tweena", &ModeIni::Tweena);
  }
};
