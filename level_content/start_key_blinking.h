// Near a key door or hammer door: the hero's arrival makes the key button
// ("KeyToOpen") or the hammer button ("hammerBtn") blink, when it shows.
#pragma once

#include "engine/scene/component.h"

class StartKeyBlinking : public engine::Behaviour<StartKeyBlinking> {
 public:
  bool is_hammer = false;

  void on_trigger_enter(engine::Collider& other) override;
};
