// A string of up to 11 lights: a running light, or each light lit at random
// on every other step.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class XmasLightBlinking : public engine::Behaviour<XmasLightBlinking> {
 public:
  static constexpr int kMaxLights = 11;

  std::vector<engine::Ref<engine::GameObject>> Lights;
  std::array<bool, kMaxLights> LightActive{};
  float WaitValue = 0.5f;
  bool random = false;
  int temp = 0;
  int i = 0;
  bool Switch = true;

  static void register_methods(engine::MethodTable<XmasLightBlinking>& m);
  void start() override;
  engine::Routine Sequential();
  engine::Routine Random();
  engine::Routine SwitchLights();

 private:
  void set(int index, bool on);
  int count() const;
};
