// Police men who stand by until the chase is on: 30 s after the scene starts
// each of them gets his legs (navigation agent) and his brain back.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class PoliceManRun : public engine::Behaviour<PoliceManRun> {
 public:
  std::vector<engine::Ref<engine::GameObject>> PoliceMen;

  void start() override;
  void EnablePoliceMen();

  static void register_methods(engine::MethodTable<PoliceManRun>& m) {
    m.add("EnablePoliceMen", &PoliceManRun::EnablePoliceMen);
  }
};
