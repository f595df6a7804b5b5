// Snow whose emission rate (50 to 70) and start size (0.05 to 0.2) are drawn
// anew every 5 s; its fog routine (1 to 7) is started by no component.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleSystem;
}

class SnowFallRandomize : public engine::Behaviour<SnowFallRandomize> {
 public:
  engine::Ref<engine::ParticleSystem> snow, fog;
  float snowDelay = 0, fogDelay = 0;  // kept, but not used

  void start() override;
  engine::Routine FogRandomize();
  static void register_methods(engine::MethodTable<SnowFallRandomize>& m);

 private:
  engine::Routine SnowRandomize();
};
