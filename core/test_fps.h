// Switches `grandDaddy` off five seconds after it starts (a frame-rate trial
// without the heavy part of the scene).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class TestFPS : public engine::Behaviour<TestFPS> {
 public:
  engine::Ref<engine::GameObject> grandDaddy;

  static void register_methods(engine::MethodTable<TestFPS>& m);
  void start() override;
  void Delay();
};
