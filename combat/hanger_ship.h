// A ship that rocks gently: it bobs 0.35 up and tilts a little about x,
// back and forth every 3 s without end.
#pragma once

#include "engine/scene/component.h"

class HangerShip : public engine::Behaviour<HangerShip> {
 public:
  void start() override;
};
