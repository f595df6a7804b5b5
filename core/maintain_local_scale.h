// Holds its local scale at 2.4 on every axis.
#pragma once

#include "engine/scene/component.h"

class maintainLocalScale : public engine::Behaviour<maintainLocalScale> {
 public:
  static constexpr float kScale = 2.4f;
  void update() override;
};
