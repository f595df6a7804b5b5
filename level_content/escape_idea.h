// The escape-idea sign of level 3; gone in every other level.
#pragma once

#include "engine/scene/component.h"

class EscapeIdea : public engine::Behaviour<EscapeIdea> {
 public:
  void start() override;
};
