// The timed remover of an effect object (`explosionScript`): timeOut seconds
// after it appears it lets its children go when asked and leaves. Pooled
// copies go back to their pool and start a full timeOut at every reuse.
#pragma once

#include "engine/scene/component.h"

class explosionScript : public engine::Behaviour<explosionScript> {
 public:
  float timeOut = 1;
  bool detachChildren = false;

  void on_enable() override;
  void DestroyNow();

  static void register_methods(engine::MethodTable<explosionScript>& m) {
    m.add("DestroyNow", &explosionScript::DestroyNow);
  }
};
