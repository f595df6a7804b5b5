// A 3D text that, once `FadeIN` is called, fades out and back in for ever
// (the alpha turns at 0 and keeps rising past 1). Nothing is destroyed.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

class FadeOutAndDestroy : public engine::Behaviour<FadeOutAndDestroy> {
 public:
  engine::Ref<engine::TextMesh> target;
  engine::Color color;
  float offset = -1;
  float intensity = 1;
  bool stopFading = false;  // while true, the alpha changes

  static void register_methods(engine::MethodTable<FadeOutAndDestroy>& m) {
    m.add("FadeIN", &FadeOutAndDestroy::FadeIN);
  }
  void FadeIN();
  void start() override;
  void update() override;
};
