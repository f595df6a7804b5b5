// A cash bundle of the cash room; its two steps leave it as it is.
#pragma once

#include "engine/scene/component.h"

class CashInRoom : public engine::Behaviour<CashInRoom> {
 public:
  void lockDoor() {}
  void setAnimation() {}
};
