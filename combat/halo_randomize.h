// A halo's pulse: `StartRandomize` (started by no component) lowers `temp`
// from `MAX` to half of it by 0.1 a frame and raises it back, then ends.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Light;
}

class HaloRandomize : public engine::Behaviour<HaloRandomize> {
 public:
  float MAX = 1, MIN = 0, temp = 0;
  bool flag = true;
  engine::Ref<engine::Light> halo;

  engine::Routine StartRandomize();
  static void register_methods(engine::MethodTable<HaloRandomize>& m);
};
