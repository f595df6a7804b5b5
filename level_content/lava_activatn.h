// Lava that burns only on its level: a second after start-up its collider is
// switched on there; elsewhere it stays as the scene set it.
#pragma once

#include "engine/scene/component.h"

class lavaActivatn : public engine::Behaviour<lavaActivatn> {
 public:
  int level = 0;

  void start() override;
  void active_lava();

  static void register_methods(engine::MethodTable<lavaActivatn>& m) {
    m.add("active_lava", &lavaActivatn::active_lava);
  }
};
