// A helicopter's lights: red and blue take turns, each lit for 2 s with
// half a second of dark between them.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class HeliLightsBlinking : public engine::Behaviour<HeliLightsBlinking> {
 public:
  std::vector<engine::Ref<engine::GameObject>> blueLights, redLights;

  void start() override;

 private:
  engine::Routine blink();
};
