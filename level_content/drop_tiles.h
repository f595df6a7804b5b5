// A tile that drops away after the hero steps on it; the builder sets its
// times, the drop is built on this class.
#pragma once

#include "engine/scene/component.h"

class drop_tiles : public engine::Behaviour<drop_tiles> {
 public:
  float drop_time = 0;
  float destroy_time = 0;

  void on_trigger_enter(engine::Collider& other) override;
  void drop_tile_fn();

  static void register_methods(engine::MethodTable<drop_tiles>& m) {
    m.add("drop_tile_fn", &drop_tiles::drop_tile_fn);
  }
};
