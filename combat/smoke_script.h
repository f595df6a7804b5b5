// A smoke puff that stops emitting after timeOut and lets its particle
// animator remove the object once the last particle has gone.
#pragma once

#include "engine/scene/component.h"

class SmokeScript : public engine::Behaviour<SmokeScript> {
 public:
  float timeOut = 0.5f;

  void start() override;
  void KillObject();

  static void register_methods(engine::MethodTable<SmokeScript>& m) {
    m.add("KillObject", &SmokeScript::KillObject);
  }
};
