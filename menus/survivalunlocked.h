// The survival button's caption: the best and the last kill counts, the best
// first raised to the last when the last run beat it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

class Survivalunlocked : public engine::Behaviour<Survivalunlocked> {
 public:
  engine::Ref<engine::TextMesh> survmax, survLast;

  void start() override;
  void Tweena();

  static void register_methods(engine::MethodTable<Survivalunlocked>& m) {
    m.add("Tweena", &Survivalunlocked::Tweena);
  }
};
